/*
 * Reads a text atlas into pages, which are pictures, and regions, which are named rectangles on
 * them. The Atlas factories find the text and hand it to an AtlasReader, which walks the lines
 * while tracking the open page and region. A malformed line is logged and skipped; only a text
 * without any page fails the load. Once all lines are read, the reader loads the textures, fills
 * in sizes the file left out, and computes texture coordinates, in that order because each step
 * uses the one before.
 */
#include "engine/skeleton/Atlas.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {

// The page comes back autoreleased, so whoever wants to keep it must hold a reference.
AtlasPage* AtlasPage::create(const std::string& name) {
    auto* page = new AtlasPage();
    page->name = name;
    page->autorelease();
    return page;
}

// Turns the pixel rectangle into texture fractions, so the page size must be settled first;
// without one, all four are 0. A rotated region lies on its side in the picture, with width and
// height swapped. On a 256x128 page, a rotated 32x16 region at 64,32 takes up 16x32 pixels: u
// 0.25, v 0.25, u2 80/256 = 0.3125, v2 64/128 = 0.5.
void AtlasRegion::updateUVs() {
    const float w = page ? static_cast<float>(page->width) : 0.0f;
    const float h = page ? static_cast<float>(page->height) : 0.0f;
    if (w <= 0.0f || h <= 0.0f) {
        u = v = u2 = v2 = 0.0f;
        return;
    }
    // In floats: the numbers come from the file, and their sum may not fit an int.
    const float storedWidth = static_cast<float>(rotate ? height : width);
    const float storedHeight = static_cast<float>(rotate ? width : height);
    u = static_cast<float>(x) / w;
    v = static_cast<float>(y) / h;
    u2 = (static_cast<float>(x) + storedWidth) / w;
    v2 = (static_cast<float>(y) + storedHeight) / h;
}

namespace {

// Texture parameter values as GL defines them; the texture applies them.
constexpr unsigned int kGlNearest = 0x2600;
constexpr unsigned int kGlLinear = 0x2601;
constexpr unsigned int kGlNearestMipmapNearest = 0x2700;
constexpr unsigned int kGlLinearMipmapNearest = 0x2701;
constexpr unsigned int kGlNearestMipmapLinear = 0x2702;
constexpr unsigned int kGlLinearMipmapLinear = 0x2703;
constexpr unsigned int kGlClampToEdge = 0x812F;
constexpr unsigned int kGlRepeat = 0x2901;

unsigned int glFilter(AtlasPage::Filter filter) {
    switch (filter) {
        case AtlasPage::Filter::Nearest:
            return kGlNearest;
        case AtlasPage::Filter::Linear:
            return kGlLinear;
        case AtlasPage::Filter::MipMapNearestNearest:
            return kGlNearestMipmapNearest;
        case AtlasPage::Filter::MipMapLinearNearest:
            return kGlLinearMipmapNearest;
        case AtlasPage::Filter::MipMapNearestLinear:
            return kGlNearestMipmapLinear;
        case AtlasPage::Filter::MipMapLinearLinear:
            return kGlLinearMipmapLinear;
    }
    return kGlLinear;
}

bool isMipMap(AtlasPage::Filter filter) {
    return filter != AtlasPage::Filter::Nearest && filter != AtlasPage::Filter::Linear;
}

// Names match exactly, including case. On an unknown name the output is left unset, so callers
// must check the result before reading it.
bool filterNamed(const std::string& name, AtlasPage::Filter& filter) {
    static const std::pair<const char*, AtlasPage::Filter> kNames[] = {
        {"Nearest", AtlasPage::Filter::Nearest},
        {"Linear", AtlasPage::Filter::Linear},
        {"MipMapNearestNearest", AtlasPage::Filter::MipMapNearestNearest},
        {"MipMapLinearNearest", AtlasPage::Filter::MipMapLinearNearest},
        {"MipMapNearestLinear", AtlasPage::Filter::MipMapNearestLinear},
        {"MipMapLinearLinear", AtlasPage::Filter::MipMapLinearLinear},
    };
    for (const auto& [key, value] : kNames) {
        if (name == key) {
            filter = value;
            return true;
        }
    }
    return false;
}

// Accepts a word only if all of it is a number that fits an int: "12" passes, "12px" stops at the
// p and fails. errno is cleared first because strtol sets it on overflow but never resets it. The
// INT_MIN and INT_MAX tests matter where long is wider than int. On failure out keeps its value.
bool parseInt(const std::string& word, int& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

bool parseFloat(const std::string& word, float& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    float value = std::strtof(word.c_str(), &end);
    if (*end != '\0') return false;
    out = value;
    return true;
}

// Stripping the carriage return lets files with Windows line ends read the same. Text of blanks
// alone returns early, so the second search always finds a character.
std::string trim(const std::string& text) {
    const char* space = " \t\r\n";
    std::size_t begin = text.find_first_not_of(space);
    if (begin == std::string::npos) return std::string();
    std::size_t end = text.find_last_not_of(space);
    return text.substr(begin, end - begin + 1);
}

} // namespace

/// Reads the text atlas line by line: "page"/"region" open a block, the other keys fill the open block.
class AtlasReader {
public:
    // Atlas, file and folder are kept as references, so all three must outlive the reader.
    AtlasReader(Atlas& atlas, const std::string& file, const std::string& folder)
        : atlas_(atlas), file_(file), folder_(folder) {}

    bool read(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            ++lineNumber_;
            line = trim(line);
            if (line.empty() || line[0] == '#') continue;
            // The key ends at the first blank and the rest stays whole, so "region left arm" opens
            // a region named "left arm".
            std::size_t split = line.find_first_of(" \t");
            std::string key = line.substr(0, split);
            std::string rest = split == std::string::npos ? std::string() : trim(line.substr(split));
            handle(key, rest);
        }
        if (atlas_.pages_.empty()) {
            ENGINE_LOG_WARN("skeleton", "atlas file broken: %s: it has no page", file_.c_str());
            return false;
        }
        // Left until the last line because a block's keys may come in any order.
        finish();
        return true;
    }

private:
    void bad(const std::string& why) {
        ENGINE_LOG_WARN("skeleton", "atlas %s line %d: %s; line skipped", file_.c_str(), lineNumber_,
                        why.c_str());
    }

    std::vector<std::string> words(const std::string& rest) const {
        std::istringstream in(rest);
        std::vector<std::string> out;
        for (std::string word; in >> word;) out.push_back(word);
        return out;
    }

    // Reads exactly count numbers, at most two, since that is all the local array holds. They
    // reach out only when every word has parsed, so "size 64 x" changes nothing.
    bool ints(const std::string& key, const std::string& rest, int count, int* out) {
        std::vector<std::string> w = words(rest);
        if (static_cast<int>(w.size()) != count) {
            bad("\"" + key + "\" wants " + std::to_string(count) + " whole numbers");
            return false;
        }
        int values[2] = {0, 0};
        for (int i = 0; i < count; ++i) {
            if (!parseInt(w[static_cast<std::size_t>(i)], values[i])) {
                bad("\"" + key + "\" wants whole numbers, not \"" + w[static_cast<std::size_t>(i)] + "\"");
                return false;
            }
        }
        for (int i = 0; i < count; ++i) out[i] = values[i];
        return true;
    }

    // Decides which block a line belongs to. "page" and "region" open blocks; any other key goes
    // to the open region if there is one, else to the open page. So "size" means the page's size
    // before its first region and the region's size after that.
    void handle(const std::string& key, const std::string& rest) {
        if (key == "page") {
            if (rest.empty()) {
                bad("\"page\" wants a picture name");
                // Forgetting the previous page keeps the regions that follow from being attached
                // to the wrong picture; they are refused until a page opens properly.
                page_ = nullptr;
                region_ = nullptr;
                skipping_ = true;
                return;
            }
            AtlasPage* page = AtlasPage::create(rest);
            atlas_.pages_.pushBack(page);
            page_ = page;
            region_ = nullptr;
            skipping_ = false;
            return;
        }
        if (key == "region") {
            // Closed before the checks, so that the lines of a refused region cannot overwrite the
            // region before it.
            region_ = nullptr;
            if (!page_) {
                bad("region before any page");
                skipping_ = true;
                return;
            }
            if (rest.empty()) {
                bad("\"region\" wants a name");
                skipping_ = true;
                return;
            }
            auto region = std::make_unique<AtlasRegion>();
            region->name = rest;
            region->page = page_;
            // The raw pointer stays good after the move and when the vector grows, since only the
            // unique_ptr moves and not the region it owns.
            region_ = region.get();
            atlas_.regions_.push_back(std::move(region));
            skipping_ = false;
            return;
        }
        // Lines of a block that could not be opened were reported with the block.
        if (skipping_) return;
        if (region_) {
            regionKey(key, rest);
        } else if (page_) {
            pageKey(key, rest);
        } else {
            bad("\"" + key + "\" before any page");
            // One warning covers the whole run of stray keys, until the next "page" or "region"
            // line.
            skipping_ = true;
        }
    }

    // Each key is checked before the page is touched, so a bad value leaves the earlier setting or
    // default in place.
    void pageKey(const std::string& key, const std::string& rest) {
        AtlasPage& page = *page_;
        if (key == "size") {
            int size[2];
            if (ints(key, rest, 2, size)) {
                if (size[0] <= 0 || size[1] <= 0) {
                    bad("page size must be above 0");
                    return;
                }
                page.width = size[0];
                page.height = size[1];
            }
        } else if (key == "format") {
            // The format is checked and recorded, but loading the texture in finish does not
            // depend on it.
            static const char* const kFormats[] = {"RGBA8888", "RGB888", "RGBA4444",  "RGB565",
                                                   "A8",       "Alpha",  "Intensity", "LuminanceAlpha"};
            for (const char* format : kFormats) {
                if (rest == format) {
                    page.format = rest;
                    return;
                }
            }
            bad("unknown format \"" + rest + "\"");
        } else if (key == "filter") {
            std::vector<std::string> w = words(rest);
            AtlasPage::Filter min, mag;
            if (w.size() != 2 || !filterNamed(w[0], min) || !filterNamed(w[1], mag)) {
                bad("\"filter\" wants two of Nearest, Linear, MipMap...");
                return;
            }
            page.minFilter = min;
            page.magFilter = mag;
        } else if (key == "repeat") {
            if (rest == "none" || rest == "x" || rest == "y" || rest == "xy") {
                // Looks for the letters: "x" repeats across and clamps down, "xy" repeats both
                // ways, and "none" contains neither letter and so clamps both.
                page.uWrap = rest.find('x') != std::string::npos ? AtlasPage::Wrap::Repeat
                                                                 : AtlasPage::Wrap::ClampToEdge;
                page.vWrap = rest.find('y') != std::string::npos ? AtlasPage::Wrap::Repeat
                                                                 : AtlasPage::Wrap::ClampToEdge;
            } else {
                bad("\"repeat\" wants none, x, y or xy");
            }
        } else {
            bad("unknown page key \"" + key + "\"");
        }
    }

    void regionKey(const std::string& key, const std::string& rest) {
        AtlasRegion& region = *region_;
        int pair[2];
        if (key == "rotate") {
            // Only a quarter turn or none can be stored in the flag; another angle, such as 180,
            // is reported and leaves the flag as it was.
            if (rest == "true" || rest == "90") {
                region.rotate = true;
            } else if (rest == "false" || rest == "0") {
                region.rotate = false;
            } else {
                bad("\"rotate\" wants true or false");
            }
        } else if (key == "xy") {
            if (ints(key, rest, 2, pair)) {
                region.x = pair[0];
                region.y = pair[1];
            }
        } else if (key == "size") {
            if (ints(key, rest, 2, pair)) {
                region.width = pair[0];
                region.height = pair[1];
            }
        } else if (key == "orig") {
            if (ints(key, rest, 2, pair)) {
                region.originalWidth = pair[0];
                region.originalHeight = pair[1];
            }
        } else if (key == "offset") {
            std::vector<std::string> w = words(rest);
            float ox = 0.0f, oy = 0.0f;
            if (w.size() != 2 || !parseFloat(w[0], ox) || !parseFloat(w[1], oy)) {
                bad("\"offset\" wants two numbers");
                return;
            }
            region.offsetX = ox;
            region.offsetY = oy;
        } else if (key == "index") {
            // Passing the field directly is fine because ints writes nothing on failure.
            ints(key, rest, 1, &region.index);
        } else {
            bad("unknown region key \"" + key + "\"");
        }
    }

    // Pages go first: updateUVs divides by the page size, which may only be known once the texture
    // is loaded.
    void finish() {
        TextureCache* cache = TextureCache::getInstance();
        FileUtils* files = FileUtils::getInstance();
        for (AtlasPage* page : atlas_.pages_) {
            std::string picture = folder_ + page->name;
            // A picture beside the atlas file wins; otherwise the bare name is handed to the
            // cache.
            if (folder_.empty() || !files->isFileExist(picture)) picture = page->name;
            // The cache logs a picture it cannot load; the page then draws nothing.
            Texture2D* texture = cache->addImage(picture);
            page->rendererObject = texture;
            if (!texture) continue;
            // A size given in the file is kept even if the picture differs. With a declared width
            // of 1024 and a picture of 512, x 512 still maps to 0.5, so a scaled picture needs no
            // new atlas.
            if (page->width <= 0 || page->height <= 0) {
                page->width = texture->getPixelsWide();
                page->height = texture->getPixelsHigh();
            }
            applyParameters(*page, *texture);
        }
        for (auto& region : atlas_.regions_) {
            // Without a usable "orig" the region counts as untrimmed, its original size being its
            // own.
            if (region->originalWidth <= 0 || region->originalHeight <= 0) {
                region->originalWidth = region->width;
                region->originalHeight = region->height;
            }
            region->updateUVs();
        }
    }

    // Plain clamped pages without mipmaps take the texture's ready-made settings, chosen by the
    // magnifying filter alone. Repeat or a mipmap filter needs the full set of parameters.
    static void applyParameters(const AtlasPage& page, Texture2D& texture) {
        const bool wraps = page.uWrap == AtlasPage::Wrap::Repeat || page.vWrap == AtlasPage::Wrap::Repeat;
        if (!wraps && !isMipMap(page.minFilter)) {
            if (page.magFilter == AtlasPage::Filter::Nearest)
                texture.setAliasTexParameters();
            else
                texture.setAntiAliasTexParameters();
            return;
        }
        // The texture refuses (and logs) what GL ES 2 cannot do with its size.
        if (isMipMap(page.minFilter) && !texture.hasMipmaps()) texture.generateMipmap();
        unsigned int min = glFilter(page.minFilter);
        // Generating may have been refused. GL treats a texture with a mipmap filter but no
        // mipmaps as incomplete and does not sample its picture, so the filter falls back to
        // linear.
        if (isMipMap(page.minFilter) && !texture.hasMipmaps()) min = kGlLinear;
        // GL takes only nearest or linear for magnifying, so a mipmap name given there becomes
        // linear.
        texture.setTexParameters(min, page.magFilter == AtlasPage::Filter::Nearest ? kGlNearest : kGlLinear,
                                 page.uWrap == AtlasPage::Wrap::Repeat ? kGlRepeat : kGlClampToEdge,
                                 page.vWrap == AtlasPage::Wrap::Repeat ? kGlRepeat : kGlClampToEdge);
    }

    Atlas& atlas_;
    const std::string& file_;
    const std::string& folder_;
    int lineNumber_ = 0;
    // The open page and region, borrowed from the atlas and null when none is open. An open region
    // implies an open page, since opening or refusing a page clears region_.
    AtlasPage* page_ = nullptr;
    AtlasRegion* region_ = nullptr;
    // True after a block was refused: its lines are dropped silently until another block opens.
    bool skipping_ = false;
};

Atlas* Atlas::createFromFile(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(file);
    if (fullPath.empty()) {
        ENGINE_LOG_WARN("skeleton", "atlas file not found: %s", file.c_str());
        return nullptr;
    }
    std::size_t slash = fullPath.find_last_of('/');
    // The slash stays on the folder because finish joins it directly to the picture name:
    // "data/hero/hero.atlas" gives "data/hero/". A path without a slash gives an empty folder.
    std::string folder = slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1);
    return createFromText(files->getStringFromFile(fullPath), file, folder);
}

Atlas* Atlas::createFromText(const std::string& text, const std::string& file, const std::string& folder) {
    auto* atlas = new Atlas();
    atlas->file_ = file;
    AtlasReader reader(*atlas, file, folder);
    if (!reader.read(text)) {
        // Autorelease comes only on success, so a failed atlas is freed here by dropping the
        // reference it was created with.
        atlas->release();
        return nullptr;
    }
    atlas->autorelease();
    return atlas;
}

// Searches in file order, so the first of several regions with the same name is returned, and null
// if there is none. The atlas owns the region, so the pointer must not outlive it.
AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const auto& region : regions_) {
        if (region->name == name) return region.get();
    }
    return nullptr;
}

} // namespace engine
