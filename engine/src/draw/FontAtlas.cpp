/*
 * Rasterises TrueType glyphs on demand into alpha textures and remembers where each one landed.
 * One static cache holds parsed fonts by path and atlases by path and whole pixel size, so the
 * sizes of one font share its file bytes. A lookup of a new codepoint reads its metrics, reserves
 * a box on the last page, uploads the bitmap and stores the result for later calls. The pointers
 * handed out belong to the cache and are invalid after a purge.
 */
#include "FontAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

// The implementation stays private to this file, so it cannot clash with another copy in the program.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wcast-qual"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine::detail {
namespace {

constexpr int kPageSide = 512;
constexpr int kPadding = 1;
constexpr int kMostPixels = 512;

} // namespace

// The parsed info points into data instead of copying it, so the bytes must stay unchanged and
// live as long as info does.
struct FontAtlas::Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

namespace {


struct Cache {
    std::unordered_map<std::string, std::shared_ptr<FontAtlas::Font>> fonts;
    std::unordered_map<std::string, std::unique_ptr<FontAtlas>> atlases;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

} // namespace

// Sizes are rounded to whole pixels before the lookup: 23.6 and 24 both end up under "#24" and
// share one atlas. NaN fails the first comparison and becomes 1 pixel.
FontAtlas* FontAtlas::get(const std::string& fullPath, float size) {
    // A glyph takes its size squared in memory, and a page is made for one that does not fit: sizes beyond
    // any screen's text are drawn at the largest.
    int pixels = !(size >= 1.0f) ? 1 : size >= kMostPixels ? kMostPixels : static_cast<int>(std::lround(size));
    std::string key = fullPath + "#" + std::to_string(pixels);
    Cache& c = cache();
    auto found = c.atlases.find(key);
    if (found != c.atlases.end()) return found->second.get();

    std::shared_ptr<Font> font;
    auto known = c.fonts.find(fullPath);
    if (known != c.fonts.end()) {
        font = known->second;
    } else {
        font = std::make_shared<Font>();
        font->data = FileUtils::getInstance()->getDataFromFile(fullPath);
        if (font->data.empty()) return nullptr;  // the read logged the file
        // Index 0 picks the first font of a collection, or the only one of a plain file; a
        // negative offset means the bytes are no font.
        int offset = stbtt_GetFontOffsetForIndex(font->data.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&font->info, font->data.data(), offset)) {
            ENGINE_LOG_WARN("label", "font file broken: %s: not a TrueType font", fullPath.c_str());
            return nullptr;
        }
        // Only a font that parsed is stored, so a broken file is read and logged again at the next
        // request.
        c.fonts[fullPath] = font;
    }

    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    atlas->font_ = font;
    // Font units times this scale are pixels, chosen so that ascent minus descent spans the
    // requested height.
    atlas->scale_ = stbtt_ScaleForPixelHeight(&font->info, static_cast<float>(pixels));
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &lineGap);
    // Both are rounded away from the baseline so that no part of a row is cut: 18.3 becomes 19,
    // and a descent of -4.7 becomes -5.
    atlas->ascent_ = std::ceil(ascent * atlas->scale_);
    atlas->descent_ = std::floor(descent * atlas->scale_);
    atlas->lineHeight_ = std::ceil((ascent - descent + lineGap) * atlas->scale_);
    // The raw pointer is taken before the move; the atlas stays at this address while the map
    // grows, because the map holds it by unique_ptr.
    FontAtlas* result = atlas.get();
    c.atlases.emplace(key, std::move(atlas));
    return result;
}

void FontAtlas::purge() {
    Cache& c = cache();
    c.atlases.clear();
    c.fonts.clear();
}

// Defined here, where Font and Texture2D are complete types; the header only declares them.
FontAtlas::~FontAtlas() = default;

Texture2D* FontAtlas::getPage(int index) const {
    // A glyph with nothing to draw has page -1, which gives null here.
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return nullptr;
    return pages_[static_cast<std::size_t>(index)].get();
}

// Fills the last page in rows, left to right and then on to the next row, and writes x and y only
// on success. With a side of 512, a cursor at 500 and a width of 20, the box starts a new row
// below the tallest box of the current one.
bool FontAtlas::place(int width, int height, int& x, int& y) {
    if (pages_.empty()) return false;
    Texture2D* page = pages_.back().get();
    int side = page->getPixelsWide();
    if (cursorX_ + width > side) {
        cursorX_ = 0;
        cursorY_ += rowHeight_;
        rowHeight_ = 0;
    }
    // The width is tested too, because a box wider than the page would still not fit at the start
    // of a fresh row.
    if (cursorY_ + height > page->getPixelsHigh() || width > side) return false;
    x = cursorX_;
    y = cursorY_;
    cursorX_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return true;
}

// The returned reference outlives later insertions, since an unordered_map does not move its
// elements when it rehashes. If no page can be made, the glyph is stored with page -1 but keeps
// its advance, so the spacing of the text holds.
const Glyph& FontAtlas::glyph(uint32_t codepoint) {
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) return found->second;

    Glyph g;
    const stbtt_fontinfo* info = &font_->info;
    // A codepoint the font lacks maps to glyph 0, its "missing" box.
    int index = stbtt_FindGlyphIndex(info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info, index, &advance, &bearing);
    g.advance = std::round(advance * scale_);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is measured from the baseline with y down: y0 = -14 and y1 = 3 give a height of 17
    // and a top of 14 above the baseline.
    stbtt_GetGlyphBitmapBox(info, index, scale_, scale_, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
        // The empty border keeps texture filtering from picking up a neighbouring glyph.
        int boxW = w + 2 * kPadding, boxH = h + 2 * kPadding;
        int px = 0, py = 0;
        if (!place(boxW, boxH, px, py)) {
            // A glyph larger than the usual page gets a page of its own size: a box 530 wide makes
            // a 530 by 530 page.
            int side = std::max(kPageSide, std::max(boxW, boxH));
            std::vector<unsigned char> blank(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
            auto page = adoptRef(new Texture2D());
            if (page->initWithData(blank.data(), side, side, Texture2D::PixelFormat::A8, true)) {
                pages_.push_back(page);
                cursorX_ = cursorY_ = rowHeight_ = 0;
            }
        }
        if (!pages_.empty() && place(boxW, boxH, px, py)) {
            std::vector<unsigned char> bitmap(static_cast<std::size_t>(boxW) * static_cast<std::size_t>(boxH), 0);
            // The stride is the padded width, and the start skips one row and one column: for a
            // box 12 wide, writing begins at byte 13.
            stbtt_MakeGlyphBitmap(info, bitmap.data() + kPadding * boxW + kPadding, w, h, boxW, scale_, scale_,
                                  index);
            Texture2D* page = pages_.back().get();
            page->updateWithData(bitmap.data(), px, py, boxW, boxH);
            float side = static_cast<float>(page->getPixelsWide());
            float sideY = static_cast<float>(page->getPixelsHigh());
            g.page = static_cast<int>(pages_.size()) - 1;
            // The texture coordinates leave out the border, so the quad matches the outline box
            // exactly.
            g.u0 = (px + kPadding) / side;
            g.v0 = (py + kPadding) / sideY;
            g.u1 = (px + kPadding + w) / side;
            g.v1 = (py + kPadding + h) / sideY;
            g.width = static_cast<float>(w);
            g.height = static_cast<float>(h);
            g.left = static_cast<float>(x0);
            g.top = static_cast<float>(-y0);
        }
    }
    return glyphs_.emplace(codepoint, g).first->second;
}

float FontAtlas::kerning(uint32_t first, uint32_t second) const {
    int k = stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(first), static_cast<int>(second));
    // Rounded like the advance, so that pens starting on a whole pixel stay on whole pixels.
    return std::round(k * scale_);
}

} // namespace engine::detail
