/*
 * Reads a TrueType file into memory and turns UTF-8 text into coverage masks with stb_truetype.
 * Until a load has succeeded, measuring gives 0 and rendering gives an empty mask. Measuring and
 * rendering step through the same code points with the same advances and kerning, which lets the
 * centred variant place text by its measured width. A change to the spacing in one has to be made
 * in the other.
 */
#include "Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

namespace assetgen {
namespace {

// The lead byte tells how many continuation bytes follow, and each adds six bits. For C3 A9 the
// lead leaves 3, then 3 * 64 + 0x29 = 233, the letter é. A sequence cut off by the end of the text
// yields the bits read so far.
std::vector<int> codepoints(const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int cp = c;
        int extra = 0;
        if (c >= 0xf0) {
            cp = c & 0x07;
            extra = 3;
        } else if (c >= 0xe0) {
            cp = c & 0x0f;
            extra = 2;
        } else if (c >= 0xc0) {
            cp = c & 0x1f;
            extra = 1;
        }
        ++i;
        for (int k = 0; k < extra && i < text.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
        out.push_back(cp);
    }
    return out;
}

}  // namespace

bool Font::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file returns before the buffers change, so a font loaded earlier stays in use.
    if (!in) return false;
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    info_.assign(sizeof(stbtt_fontinfo), 0);
    auto* info = reinterpret_cast<stbtt_fontinfo*>(info_.data());
    const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
    // stb_truetype keeps a pointer to the file bytes in the info, so data_ must stay unchanged
    // while info_ is used. Failure clears both, because an empty info_ is the mark for "no font".
    if (offset < 0 || !stbtt_InitFont(info, data_.data(), offset)) {
        data_.clear();
        info_.clear();
        return false;
    }
    return true;
}

float Font::measure(const std::string& text, float px) const {
    if (info_.empty()) return 0.0f;
    const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
    const float scale = stbtt_ScaleForPixelHeight(info, px);
    const std::vector<int> cps = codepoints(text);
    float width = 0.0f;
    for (size_t i = 0; i < cps.size(); ++i) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(info, cps[i], &advance, &bearing);
        width += static_cast<float>(advance) * scale;
        if (i + 1 < cps.size()) width += static_cast<float>(stbtt_GetCodepointKernAdvance(info, cps[i], cps[i + 1])) * scale;
    }
    return width;
}

Mask Font::render(const std::string& text, float px, float penX, float baseline) const {
    Mask mask;
    if (info_.empty() || text.empty()) return mask;
    const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
    const float scale = stbtt_ScaleForPixelHeight(info, px);
    const std::vector<int> cps = codepoints(text);

    struct Glyph {
        int cp;
        float x;
        int x0, y0, x1, y1;
    };
    std::vector<Glyph> glyphs;
    float pen = penX;
    // Starts inside out so that the first glyph's box replaces all four limits.
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
    // The baseline snaps down to a whole pixel, while the pen keeps its fraction across the line.
    const int base = static_cast<int>(std::floor(baseline));
    for (size_t i = 0; i < cps.size(); ++i) {
        Glyph g{cps[i], pen, 0, 0, 0, 0};
        // A pen at 12.25 means pixel 12 and a shift of 0.25. The drawing pass below must use the
        // same shift, or the glyph would not match the box measured here.
        const float shift = pen - std::floor(pen);
        stbtt_GetCodepointBitmapBoxSubpixel(info, g.cp, scale, scale, shift, 0.0f, &g.x0, &g.y0, &g.x1, &g.y1);
        const int ox = static_cast<int>(std::floor(pen));
        left = std::min(left, ox + g.x0);
        right = std::max(right, ox + g.x1);
        top = std::min(top, base + g.y0);
        bottom = std::max(bottom, base + g.y1);
        glyphs.push_back(g);
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(info, g.cp, &advance, &bearing);
        pen += static_cast<float>(advance) * scale;
        if (i + 1 < cps.size()) pen += static_cast<float>(stbtt_GetCodepointKernAdvance(info, cps[i], cps[i + 1])) * scale;
    }
    // Text without ink, such as spaces, ends here with an empty mask.
    if (right <= left || bottom <= top) return mask;
    mask.x = left;
    mask.y = top;
    mask.width = right - left;
    mask.height = bottom - top;
    mask.coverage.assign(static_cast<size_t>(mask.width) * mask.height, 0.0f);
    std::vector<unsigned char> bitmap;
    for (const Glyph& g : glyphs) {
        const int w = g.x1 - g.x0;
        const int h = g.y1 - g.y0;
        if (w <= 0 || h <= 0) continue;
        bitmap.assign(static_cast<size_t>(w) * h, 0);
        const float shift = g.x - std::floor(g.x);
        stbtt_MakeCodepointBitmapSubpixel(info, bitmap.data(), w, h, w, scale, scale, shift, 0.0f, g.cp);
        const int ox = static_cast<int>(std::floor(g.x)) + g.x0 - left;
        const int oy = base + g.y0 - top;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float& c = mask.at(ox + x, oy + y);
                // Neighbouring boxes can overlap, so coverage adds up and is capped at 1: 0.6 and
                // 0.7 give 1.
                c = std::min(1.0f, c + static_cast<float>(bitmap[static_cast<size_t>(y) * w + x]) / 255.0f);
            }
        }
    }
    return mask;
}

Mask Font::renderCentered(const std::string& text, float px, float cx, float cy, float maxWidth) const {
    if (info_.empty()) return Mask{};
    float size = px;
    float width = measure(text, size);
    if (maxWidth > 0.0f && width > maxWidth) {
        // Text 400 wide with a limit of 300 goes from size 60 to 45, and is measured again for
        // centring.
        size *= maxWidth / width;
        width = measure(text, size);
    }
    const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
    const float scale = stbtt_ScaleForPixelHeight(info, size);
    // Centre the capital height rather than the full line so labels sit visually in the middle.
    int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    stbtt_GetCodepointBox(info, 'H', &cx0, &cy0, &cx1, &cy1);
    const float capHeight = static_cast<float>(cy1) * scale;
    // Pixel y grows downwards, so the baseline lies half a capital height below cy: capitals 40
    // tall centred on 100 stand on 120.
    return render(text, size, cx - width * 0.5f, cy + capHeight * 0.5f);
}

}  // namespace assetgen
