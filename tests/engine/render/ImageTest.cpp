/*
 * Round-trips small pictures through initWithRawData, saveToFile and initWithImageFile, then feeds
 * the loader files it must refuse. The saved file is read back into a second Image, so nothing the
 * first one holds in memory can hide a bad write. PNG is compared byte for byte, JPEG only near
 * the middle of flat areas because it is lossy. The refusal test builds its broken files first,
 * several of them from one good PNG, and then runs them through a shared loop that checks the log
 * line and the untouched image.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "GLTestEnvironment.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {

// An empty `bytes` still creates the file, with length zero, which the empty.png case relies on.
// The stream closes on return, so the content is on disk before a test opens it.
void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// 4x2 pixels, every one different, alpha varied: a flipped or channel-swapped round trip shows.
std::vector<unsigned char> samplePixels() {
    std::vector<unsigned char> pixels;
    // Pixel 0 is (0, 255, 10, 255) and pixel 7 is (210, 45, 200, 180), so every value fits a byte
    // without wrapping. The first row is opaque and the second has alpha 120 to 180, which makes
    // swapped rows show in the alpha as well.
    for (int i = 0; i < 8; ++i) {
        pixels.push_back(static_cast<unsigned char>(30 * i));
        pixels.push_back(static_cast<unsigned char>(255 - 30 * i));
        pixels.push_back(static_cast<unsigned char>(i % 2 ? 200 : 10));
        pixels.push_back(static_cast<unsigned char>(i < 4 ? 255 : 40 + 20 * i));
    }
    return pixels;
}

} // namespace

TEST(ImageTest, PngKeepsEveryPixelAndAlphaTopRowFirst) {
    std::string folder = test::makeTempFolder("image-png");
    std::vector<unsigned char> pixels = samplePixels();
    auto image = adoptRef(new Image());
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 4, 2));
    ASSERT_TRUE(image->saveToFile(folder + "sample.png"));

    auto loaded = adoptRef(new Image());
    ASSERT_TRUE(loaded->initWithImageFile(folder + "sample.png"));
    EXPECT_EQ(loaded->getWidth(), 4);
    EXPECT_EQ(loaded->getHeight(), 2);
    EXPECT_TRUE(loaded->hasAlpha());
    // Stored colours must come back as given: multiplying them by the second row's alpha would
    // already break the byte comparison below.
    EXPECT_FALSE(loaded->isPremultipliedAlpha());
    ASSERT_EQ(loaded->getDataLen(), pixels.size());
    EXPECT_EQ(std::vector<unsigned char>(loaded->getData(), loaded->getData() + loaded->getDataLen()), pixels);
    EXPECT_EQ(loaded->getFilePath(), folder + "sample.png");
}

TEST(ImageTest, JpegIsWrittenAsRgbAndReadsBackClose) {
    std::string folder = test::makeTempFolder("image-jpg");
    // A flat block per half: JPEG keeps flat colour nearly exact, so a row flip would show.
    std::vector<unsigned char> pixels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            bool top = y < 8;
            pixels.insert(pixels.end(), {static_cast<unsigned char>(top ? 220 : 20), 40,
                                         static_cast<unsigned char>(top ? 30 : 210), 255});
        }
    }
    auto image = adoptRef(new Image());
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 16, 16));
    ASSERT_TRUE(image->saveToFile(folder + "sample.jpg"));

    auto loaded = adoptRef(new Image());
    ASSERT_TRUE(loaded->initWithImageFile(folder + "sample.jpg"));
    EXPECT_FALSE(loaded->hasAlpha());
    ASSERT_EQ(loaded->getDataLen(), 16u * 16u * 3u);
    // Both samples are in column 2, one in row 2 and one in row 13, well away from the colour
    // change at row 8. Swapped rows or channels would be off by 180 or more, far beyond the
    // tolerance of 8.
    const unsigned char* topLeft = loaded->getData() + (2 * 16 + 2) * 3;
    const unsigned char* bottomLeft = loaded->getData() + (13 * 16 + 2) * 3;
    EXPECT_NEAR(topLeft[0], 220, 8);
    EXPECT_NEAR(topLeft[2], 30, 8);
    EXPECT_NEAR(bottomLeft[0], 20, 8);
    EXPECT_NEAR(bottomLeft[2], 210, 8);
}

TEST(ImageTest, BrokenFilesFailWithOneLineNamingThem) {
    std::string folder = test::makeTempFolder("image-broken");
    // Kept outside the block because the truncated, corrupt and oversized files are all made from
    // these bytes.
    std::vector<unsigned char> png;
    {
        std::vector<unsigned char> pixels(4 * 4 * 4, 128);
        auto image = adoptRef(new Image());
        ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 4, 4));
        ASSERT_TRUE(image->saveToFile(folder + "good.png"));
        std::ifstream in(folder + "good.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Wider than the limit but tiny on disk: refused from the header alone.
    {
        std::vector<unsigned char> row(9000 * 3, 7);
        ASSERT_TRUE(stbi_write_png((folder + "huge.png").c_str(), 9000, 1, 3, row.data(), 9000 * 3));
    }
    // Pictures the decoder could read but the game has no use for: refused before decoding.
    {
        std::vector<unsigned char> pixels(2 * 2 * 3, 99);
        // BMP content under a .png name: the refusal has to come from the bytes, not from the
        // extension.
        ASSERT_TRUE(stbi_write_bmp((folder + "other-format.png").c_str(), 2, 2, 3, pixels.data()));
    }
    // A Huffman table of 272 codes: a decoder that trusts the counts overruns its table of 256.
    {
        std::vector<unsigned char> jpeg = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x23, 0x00};
        // Sixteen counts of 17 give the 272 codes. The segment length 0x0123 is 291, which is 2
        // length bytes, 1 table byte, 16 counts and 272 symbols, so the segment itself is
        // consistent and only the total is too large.
        jpeg.insert(jpeg.end(), 16, 17);
        jpeg.insert(jpeg.end(), 272, 1);
        jpeg.insert(jpeg.end(), {0xFF, 0xD9});
        writeBytes(folder + "huffman-overrun.jpg", jpeg);
    }
    // A chunk claiming 1.6 GB in a file of a few dozen bytes: the decoder would reserve what it claims.
    {
        std::vector<unsigned char> oversized = png;
        const std::string text(oversized.begin(), oversized.end());
        const std::size_t idat = text.find("IDAT");
        ASSERT_NE(idat, std::string::npos);
        // A PNG chunk stores its length in the four bytes before its type, highest byte first, so
        // this alone raises the claim to 0x60000000 or more.
        oversized[idat - 4] = 0x60;
        writeBytes(folder + "oversized-chunk.png", oversized);
    }
    writeBytes(folder + "garbage.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', 0, 1, 2, 3});
    writeBytes(folder + "empty.png", {});
    writeBytes(folder + "truncated.png", std::vector<unsigned char>(png.begin(), png.begin() + png.size() / 2));
    std::vector<unsigned char> corrupt = png;
    // The signature and header chunk take the first 33 bytes and the end chunk the last 12. Both
    // stay intact, so the file still announces a 4x4 picture and the damage lies in between.
    for (std::size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5A;
    writeBytes(folder + "corrupt.png", corrupt);

    // The reason where it matters which check refused the file.
    const struct {
        const char* name;
        // A text the logged message must contain. missing.png is the one name in the table that is
        // not written above.
        const char* reason;
    } cases[] = {{"garbage.png", ""},      {"empty.png", ""},
                 {"truncated.png", ""},    {"corrupt.png", ""},
                 {"huge.png", "exceeds"},  {"missing.png", "not found"},
                 {"other-format.png", "neither a PNG nor a JPEG"},
                 {"huffman-overrun.jpg", "cannot decode it"},
                 {"oversized-chunk.png", "runs past the end of the file"}};
    for (const auto& c : cases) {
        const char* name = c.name;
        SCOPED_TRACE(name);
        auto image = adoptRef(new Image());
        // 12 bytes for 2x2 pixels is three per pixel; this is the earlier content a failed load
        // must not disturb.
        std::vector<unsigned char> before(12, 9);
        ASSERT_TRUE(image->initWithRawData(before.data(), before.size(), 2, 2));
        // Created after the valid setup, so it sees only what the failing load logs.
        LogCapture capture;
        EXPECT_FALSE(image->initWithImageFile(folder + name));
        // Must be an ASSERT, since the next lines index the first entry.
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].message.find(name), std::string::npos) << capture.lines()[0].message;
        EXPECT_NE(capture.lines()[0].message.find(c.reason), std::string::npos) << capture.lines()[0].message;
        // Failure leaves the image as it was.
        EXPECT_EQ(image->getWidth(), 2);
        EXPECT_EQ(image->getDataLen(), 12u);
    }
}
