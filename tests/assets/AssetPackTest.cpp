// The generated demo pack against its name lists (tools/assetgen/data/*-names.txt) and the rules
// the game's loaders hold files to.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kPack = ASSET_PACK_DIR;
// Holds the name lists and the atlas boxes, and is also the input of the generator when the last
// test runs it again.
const fs::path kData = ASSETGEN_DATA_DIR;

struct Listed {
    std::string size;  // "WxH", ">=WxH" or "-"
    std::string path;
};

// The length is compared first, since the subtraction would wrap for a string shorter than the
// suffix.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Every "<part>-names.txt" of the data folder: each part of the game lists its own files.
std::vector<Listed> readNameList() {
    std::vector<Listed> out;
    std::vector<fs::path> lists;
    for (const fs::directory_entry& entry : fs::directory_iterator(kData)) {
        if (endsWith(entry.path().filename().string(), "-names.txt")) lists.push_back(entry.path());
    }
    // A directory iterator gives no fixed order; sorting keeps the order of the failures the same
    // from run to run.
    std::sort(lists.begin(), lists.end());
    for (const fs::path& list : lists) {
        std::ifstream in(list);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            // Only the first blank splits, so a path may hold blanks: "64x32 a b.png" gives the
            // size "64x32" and the path "a b.png".
            const size_t blank = line.find(' ');
            if (blank == std::string::npos) continue;
            out.push_back({line.substr(0, blank), line.substr(blank + 1)});
        }
    }
    return out;
}

// A file that cannot be opened gives an empty string, not an error, so callers check the size or
// content before they index into it.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Four bytes a pixel, row by row from the top left, as stb_image delivers them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // No bounds check: x and y must lie inside the picture. In a picture 10 wide, (3, 2) is pixel
    // 23 and its alpha is byte 95.
    unsigned alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

bool decode(const fs::path& file, Picture& picture) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so a JPEG gets an alpha of 255
    // throughout. `channels` receives the file's own count and is not used.
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) return false;
    picture.width = w;
    picture.height = h;
    picture.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

// Reads four bytes, lowest first: 44 AC 00 00 in hex gives 44100. The step through unsigned char
// keeps bytes from 0x80 up from being sign-extended. The caller sees to it that four bytes are
// there.
uint32_t le32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) | static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

TEST(AssetPack, EveryListedNameIsAFile) {
    const std::vector<Listed> names = readNameList();
    // Guards the other tests that walk the list too: with an empty list their loops would pass
    // without checking anything.
    ASSERT_GT(names.size(), 100u) << "the name list did not load";
    std::string missing;
    for (const Listed& n : names) {
        std::error_code ec;
        // Collects the names instead of stopping, so one run reports all missing files. The error
        // code overloads keep a missing file from throwing.
        if (!fs::is_regular_file(kPack / n.path, ec) || fs::file_size(kPack / n.path, ec) == 0) missing += "\n  " + n.path;
    }
    EXPECT_TRUE(missing.empty()) << "missing or empty under " << kPack << ":" << missing;
}

TEST(AssetPack, PicturesDecodeAtTheirListedSizes) {
    for (const Listed& n : readNameList()) {
        if (!endsWith(n.path, ".png") && !endsWith(n.path, ".jpg")) continue;
        SCOPED_TRACE(n.path);
        Picture p;
        ASSERT_TRUE(decode(kPack / n.path, p)) << stbi_failure_reason();
        // A "-" asks only that the picture decodes. It has to leave here, as the size scan below
        // would fail on it.
        if (n.size == "-") continue;
        // For ">=64x32" the scan starts two characters in and reads 64 and 32 as lower bounds.
        const bool atLeast = n.size.rfind(">=", 0) == 0;
        int w = 0, h = 0;
        ASSERT_EQ(std::sscanf(n.size.c_str() + (atLeast ? 2 : 0), "%dx%d", &w, &h), 2) << "bad size " << n.size;
        if (atLeast) {
            EXPECT_GE(p.width, w);
            EXPECT_GE(p.height, h);
        } else {
            EXPECT_EQ(p.width, w);
            EXPECT_EQ(p.height, h);
        }
    }
}

TEST(AssetPack, SoundsArePlayableShortFiles) {
    for (const Listed& n : readNameList()) {
        SCOPED_TRACE(n.path);
        const std::string b = readBytes(kPack / n.path);
        if (endsWith(n.path, ".wav")) {
            // 44 bytes are the shortest usual WAV header, so the fixed offsets read below exist.
            ASSERT_GE(b.size(), 44u);
            EXPECT_EQ(b.substr(0, 4), "RIFF");
            // Bytes 4 to 7 hold the RIFF size and are left out of the comparison.
            EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
            // The format tag is two bytes long; the mask drops the channel count that follows it.
            EXPECT_EQ(le32(b, 20) & 0xffff, 1u) << "not PCM";
            const uint32_t byteRate = le32(b, 28);
            // Searched for rather than taken at a fixed offset, because other chunks may stand
            // before the sound data.
            const size_t data = b.find("data");
            ASSERT_NE(data, std::string::npos);
            // Sound bytes over bytes per second: 88200 bytes at a rate of 44100 last 2 seconds.
            const double seconds = static_cast<double>(le32(b, data + 4)) / byteRate;
            EXPECT_GT(seconds, 0.05);
            EXPECT_LT(seconds, 10.0);
        } else if (endsWith(n.path, ".mp3")) {
            ASSERT_GE(b.size(), 400u);
            const bool id3 = b.compare(0, 3, "ID3") == 0;
            // An MPEG frame starts with eleven set bits: all of the first byte and the top three
            // of the second. FF FB passes, since FB & E0 is E0. A file may open with an ID3 tag
            // instead.
            const bool frameSync = static_cast<unsigned char>(b[0]) == 0xff && (static_cast<unsigned char>(b[1]) & 0xe0) == 0xe0;
            EXPECT_TRUE(id3 || frameSync) << "no MP3 frame at the start";
            EXPECT_LT(b.size(), 200000u) << "longer than a short demo sound";
        }
    }
}

// The CSV reader ends records at CR only, so a bare LF would glue two rows into one.
TEST(AssetPack, RewardTableHasCrLfRecordsAndNoByteOrderMark) {
    const std::string b = readBytes(kPack / "Reward.csv");
    ASSERT_FALSE(b.empty());
    EXPECT_NE(b.compare(0, 3, "\xef\xbb\xbf"), 0) << "byte-order mark";
    // Checks the pairing from both sides, so neither character may stand alone: "a\r\nb\n" fails
    // at its last byte.
    for (size_t i = 0; i < b.size(); ++i) {
        if (b[i] == '\r') {
            ASSERT_TRUE(i + 1 < b.size() && b[i + 1] == '\n') << "CR without LF at byte " << i;
        }
        if (b[i] == '\n') {
            ASSERT_TRUE(i > 0 && b[i - 1] == '\r') << "LF without CR at byte " << i;
        }
    }
    EXPECT_TRUE(endsWith(b, "\r\n"));
    EXPECT_EQ(b.substr(0, b.find("\r\n")), "RewardId,ImgName,Range");
}

// Item rows name their product "<group><index>" over the one index they lock, as the scenes build the
// id they unlock; package rows list 1-based positions of earlier products.
TEST(AssetPack, RewardRowsNameWhatTheyLock) {
    std::istringstream rows(readBytes(kPack / "Reward.csv"));
    std::string row;
    // Drops the header row, which is no product.
    std::getline(rows, row);
    std::vector<std::string> ids;
    bool pocket = false, button = false;
    while (std::getline(rows, row)) {
        // getline cuts at the LF and leaves the CR of each record behind.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        if (row.empty()) continue;
        SCOPED_TRACE(row);
        const size_t comma = row.find(',');
        ASSERT_NE(comma, std::string::npos);
        const std::string id = row.substr(0, comma);
        const std::string rest = row.substr(comma + 1);
        for (const std::string& seen : ids) EXPECT_NE(seen, id) << "id listed twice";
        // Added before the package check, so ids.size() counts the current row as well.
        ids.push_back(id);
        // A quote right after the id marks a package row. For "{1,2}" in its quotes, the text from
        // position 2 up to the brace is "1,2".
        if (rest[0] == '"') {
            int first = 0;
            ASSERT_EQ(std::sscanf(rest.c_str(), "\"{%d", &first), 1);
            const std::string list = rest.substr(2, rest.find('}') - 2);
            std::istringstream items(list);
            for (std::string item; std::getline(items, item, ',');) {
                const int k = std::atoi(item.c_str());
                EXPECT_GE(k, 1);
                // In the fourth row ids.size() is 4, so positions 1 to 3 pass and a package cannot
                // name itself.
                EXPECT_LT(static_cast<size_t>(k), ids.size()) << "package refers past the products before it";
            }
            continue;
        }
        const size_t comma2 = rest.find(',');
        ASSERT_NE(comma2, std::string::npos);
        const std::string group = rest.substr(0, comma2);
        int first = -1, last = -1;
        // An item row such as pocket3,pocket,"{3,3}" gives the group "pocket" and 3 for both ends,
        // and its id must then be "pocket" followed by 3.
        ASSERT_EQ(std::sscanf(rest.c_str() + comma2 + 1, "\"{%d,%d}\"", &first, &last), 2) << "range not quoted {a,b}";
        EXPECT_EQ(first, last);
        EXPECT_EQ(id, group + std::to_string(first));
        pocket = pocket || group == "pocket";
        button = button || group == "button";
    }
    // At least one row of each of these two groups has to be present, so a table with only its
    // header does not pass.
    EXPECT_TRUE(pocket);
    EXPECT_TRUE(button);
}

// The cross-promotion icon shows only where the mask is not fully transparent.
TEST(AssetPack, MoreGameMaskIsClearInItsCornersOnly) {
    Picture mask;
    ASSERT_TRUE(decode(kPack / "content/moregames/moregame_mask.png", mask));
    const int w = mask.width, h = mask.height;
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) EXPECT_EQ(mask.alpha(x, y), 0u);
    // The centre, and the middles of the top and left edges one pixel in: the clear part may not
    // spread from the corners along these edges.
    for (const auto& [x, y] : {std::pair{w / 2, h / 2}, {w / 2, 1}, {1, h / 2}}) EXPECT_EQ(mask.alpha(x, y), 255u);
}

// Brushes are masks: opaque where they stamp, clear in their corners. The signature pen keeps a line about 11
// points wide above the card's alpha test of one half.
TEST(AssetPack, BrushesAreRoundMasks) {
    for (const char* name : {"content/pen/del_empty_brush.png", "content/pen/solid_8_feather.png",
                             "content/brush/bath_brush.png"}) {
        SCOPED_TRACE(name);
        Picture brush;
        ASSERT_TRUE(decode(kPack / name, brush));
        const int w = brush.width, h = brush.height;
        EXPECT_EQ(brush.alpha(w / 2, h / 2), 255u);
        for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) EXPECT_EQ(brush.alpha(x, y), 0u);
    }
    Picture pen;
    ASSERT_TRUE(decode(kPack / "content/pen/solid_8_feather.png", pen));
    // Samples to the right of (8, 8): 4 pixels out is still above one half, 7 pixels out no longer
    // is. The edge of the stroke thus lies between those two distances.
    EXPECT_GT(pen.alpha(8 + 4, 8), 128u);
    EXPECT_LE(pen.alpha(8 + 7, 8), 128u);
}

// Each character page holds a drawing in every box of data/character-atlas.txt and nothing outside
// them, so the skeleton files can cut the parts out by those boxes.
TEST(AssetPack, CharacterPagesFillTheirAtlasBoxesOnly) {
    // Boxes are in unscaled units; every page applies its own scale to the same set.
    struct Box {
        std::string name;
        float x, y, w, h;
    };
    std::vector<Box> boxes;
    std::vector<std::pair<std::string, float>> pages;
    std::ifstream in(kData / "character-atlas.txt");
    // Lines of any other kind are passed over. Pages and regions may come in any order, as they
    // are matched up only after the whole file is read.
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "page") {
            std::string path;
            float scale = 0;
            words >> path >> scale;
            pages.emplace_back(path, scale);
        } else if (kind == "region") {
            Box b;
            words >> b.name >> b.x >> b.y >> b.w >> b.h;
            boxes.push_back(b);
        }
    }
    ASSERT_FALSE(pages.empty());
    ASSERT_FALSE(boxes.empty());
    for (const auto& [path, scale] : pages) {
        SCOPED_TRACE(path);
        Picture page;
        ASSERT_TRUE(decode(kPack / path, page));
        // One flag for each pixel, set by the boxes and read by the stray count at the end.
        std::vector<char> inside(static_cast<size_t>(page.width) * page.height, 0);
        for (const Box& b : boxes) {
            // Rounds the edges, not the width, so boxes that share an edge still meet. At scale
            // 0.5, x 3 and w 3 give left 2 and right 3, and the next box at x 6 starts at 3. A
            // rounded width of 2 would overlap it by one pixel.
            const int left = static_cast<int>(std::lround(b.x * scale));
            const int top = static_cast<int>(std::lround(b.y * scale));
            const int right = static_cast<int>(std::lround((b.x + b.w) * scale));
            const int bottom = static_cast<int>(std::lround((b.y + b.h) * scale));
            // The right and bottom edges are exclusive and may equal the page size. The checks
            // stand before the loop, which would otherwise index past the pixels.
            ASSERT_LE(right, page.width);
            ASSERT_LE(bottom, page.height);
            int drawn = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    inside[static_cast<size_t>(y) * page.width + x] = 1;
                    drawn += page.alpha(x, y) > 0 ? 1 : 0;
                }
            }
            // More than a twentieth of the box must be drawn: for 40 by 20 pixels, at least 41 of
            // the 800.
            EXPECT_GT(drawn, (right - left) * (bottom - top) / 20) << b.name << " is (nearly) empty";
        }
        int stray = 0;
        // Any alpha above 0 counts as drawn here, so even a faint soft edge that crosses its box
        // fails the test.
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x) stray += (!inside[static_cast<size_t>(y) * page.width + x] && page.alpha(x, y) != 0) ? 1 : 0;
        EXPECT_EQ(stray, 0) << "pixels drawn outside every box";
    }
}

// Fixed seeds and a worker order that changes no byte: a second run gives the same files.
TEST(AssetPack, GeneratorIsReproducible) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path again = fs::temp_directory_path() / ("assetgen-again-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so that old files are not
    // compared.
    fs::remove_all(again);
    const std::string command = std::string("\"") + ASSETGEN_EXE + "\" --data \"" + kData.string() + "\" --only content/bg/map \"" +
                                again.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* name : {"content/bg/map.png", "content/bg/map/makebag.png", "content/bg/map/makecloes.png"}) {
        // Compared inside EXPECT_TRUE, so a difference does not print whole PNG files into the
        // report.
        EXPECT_TRUE(readBytes(again / name) == readBytes(kPack / name)) << name << " differs between runs";
    }
    fs::remove_all(again);
}

}  // namespace
