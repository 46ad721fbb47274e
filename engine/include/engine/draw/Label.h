#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/BlendFunc.h"
#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

/// UTF-8 text in a TrueType font, rasterised with stb_truetype into glyph pages cached per font and size.
///
/// Lines break at '\n' and, when a width is set, before the word (or, for text without spaces, the
/// character) that would cross it. The content size is the dimensions where given, else the extent of the
/// text: the widest line by the number of lines times the line height. Glyphs the font lacks show as its
/// missing-glyph box. System font names map to the DejaVu family (a name with "bold" to its bold face).
class Label : public Node {
public:
    /// Where system fonts live.
    static constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";

    /// An empty label in the default system font at 12 points.
    static Label* create();
    /// The font file `fontFile` (search-path name or absolute); null with one log line when it cannot be
    /// read or is not a font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    /// The glyph colour (straight alpha); the node colour and opacity multiply it. White by default.
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(hAlignment_, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    /// A box for the text: 0 leaves that side to the text. A width wraps the lines.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    /// Wraps lines at `width` without fixing the content width (0: no wrapping beyond the dimensions).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }

    /// The font size in points; it applies whatever the font.
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }
    /// Switches to the system font `name`.
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return systemFontName_; }
    /// Switches to the font file `fontFile`; false (one log line, label unchanged) when it cannot be used.
    bool setTTFFont(const std::string& fontFile, float fontSize);
    /// The resolved path of the font in use.
    const std::string& getFontPath() const { return fontPath_; }

    float getLineHeight() const;
    int getStringNumLines() const { return static_cast<int>(lineCount_); }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

    /// Drops the cached glyph pages of every font; call while the GL context is current (shutdown, tests).
    static void purgeCachedFonts();
    /// The file a system font name stands for.
    static std::string systemFontPath(const std::string& fontName);

protected:
    Label() = default;
    bool initWithFont(const std::string& fullPath, float fontSize, const std::string& text);

private:
    // Glyph quads drawn from one page of the atlas.
    struct PageQuads {
        RefPtr<Texture2D> texture;
        std::vector<Quad> quads;
    };
    void layout();

    std::string text_;
    std::string fontPath_;
    std::string systemFontName_;
    float fontSize_ = 12.0f;
    Color4B textColor_ = Color4B(255, 255, 255, 255);
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Size dimensions_;
    float maxLineWidth_ = 0.0f;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    std::size_t lineCount_ = 0;
    std::vector<PageQuads> pages_;
    std::vector<Quad> scratch_;
};

} // namespace engine
