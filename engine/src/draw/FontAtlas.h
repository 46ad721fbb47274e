#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/RefPtr.h"

namespace engine {
class Texture2D;
}

namespace engine::detail {

/// One rasterised glyph: where it sits in its page and how it stands on the baseline.
struct Glyph {
    int page = -1;  // -1: nothing to draw (a space, or an empty outline)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float width = 0, height = 0;
    /// Left edge from the pen, top edge above the baseline (points, y up).
    float left = 0, top = 0;
    float advance = 0;
};

/// Glyphs of one TrueType font at one pixel size, rasterised by stb_truetype on first use into shared A8
/// pages. Atlases are cached by font path and size for the life of the GL context.
class FontAtlas {
public:
    /// The cached atlas of the font file at `fullPath` (already resolved) at `size` pixels; null with one
    /// log line when the file cannot be read or is not a font.
    static FontAtlas* get(const std::string& fullPath, float size);
    /// Drops every atlas and font; call while the GL context is still current.
    static void purge();

    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    const Glyph& glyph(uint32_t codepoint);
    /// Extra advance between two codepoints, in points.
    float kerning(uint32_t first, uint32_t second) const;
    float getAscent() const { return ascent_; }
    float getDescent() const { return descent_; }
    float getLineHeight() const { return lineHeight_; }
    Texture2D* getPage(int index) const;
    std::size_t getPageCount() const { return pages_.size(); }

    /// The font file's bytes and parsed tables, shared by every size of it.
    struct Font;

private:
    FontAtlas() = default;
    bool place(int width, int height, int& x, int& y);

    std::shared_ptr<Font> font_;
    float scale_ = 1.0f;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::vector<RefPtr<Texture2D>> pages_;
    int cursorX_ = 0, cursorY_ = 0, rowHeight_ = 0;
};

} // namespace engine::detail
