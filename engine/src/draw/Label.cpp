/*
 * Turns UTF-8 text into textured quads and queues them for drawing. Creation and the setters end
 * in layout, which decodes the text, splits it at newlines, wraps it, sets the content size and
 * stores quads in the label's own space, grouped by atlas page. Drawing copies these quads, adds
 * colour and world position and issues one command for each page. The label keeps the font path
 * and size, not the atlas pointer, and asks the font cache again whenever it needs metrics.
 */
#include "engine/draw/Label.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "DrawSupport.h"
#include "FontAtlas.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/QuadCommand.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

/// Codepoints of UTF-8 text; a malformed sequence gives one U+FFFD and decoding goes on after its lead byte.
std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    // A codepoint takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size(), i = 0;
    while (i < n) {
        unsigned char c = s[i];
        int extra = 0;
        uint32_t cp = 0;
        // The top bits of the lead byte tell how many bytes follow, and its low bits start the
        // value. E2 82 AC starts with 2, becomes 0x82 after the second byte and 0x20AC, the euro
        // sign, after the third.
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            // A continuation byte without a lead, or a byte from F8 up, cannot start a sequence.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Tested before any following byte is read, so a sequence cut off by the end of the text
        // never reads past it.
        bool ok = i + static_cast<std::size_t>(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char next = s[i + static_cast<std::size_t>(k)];
            if ((next & 0xC0) != 0x80) {
                ok = false;
            } else {
                cp = (cp << 6) | (next & 0x3F);
            }
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so the bytes after it are decoded afresh: C3 41 gives
            // U+FFFD and then 'A', and a trailing E2 82 gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

/// Scripts written without spaces may break between any two characters.
bool breaksAnywhere(uint32_t cp) {
    // The ranges cover the CJK blocks with kana, Hangul syllables, compatibility ideographs,
    // full-width and half-width forms, and the supplementary ideographs.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FA1F);
}

// U+3000 is the ideographic space. The no-break space is left out, so it holds its neighbours
// together.
bool isSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// The width is that of the text as stored, with spaces at a wrap already removed; alignment relies
// on this.
struct Line {
    std::vector<uint32_t> text;
    float width = 0.0f;
};

// Adds kerning only between pairs inside the range, so the last glyph brings none. Asking for an
// advance also rasterises a glyph not seen before, so measuring can create and fill textures.
float measure(detail::FontAtlas& atlas, const std::vector<uint32_t>& text, std::size_t from, std::size_t to) {
    float width = 0.0f;
    for (std::size_t i = from; i < to; ++i) {
        width += atlas.glyph(text[i]).advance;
        if (i + 1 < to) width += atlas.kerning(text[i], text[i + 1]);
    }
    return width;
}

/// Splits one paragraph into lines no wider than `maxWidth` (0: no limit), breaking after spaces or
/// between characters of scripts without spaces; a word longer than a line is cut where it overflows.
void wrapParagraph(detail::FontAtlas& atlas, const std::vector<uint32_t>& text, float maxWidth,
                   std::vector<Line>& lines) {
    std::size_t start = 0;
    const std::size_t n = text.size();
    // An empty paragraph still gives one line of width 0, which is how blank lines keep their
    // height.
    if (n == 0 || maxWidth <= 0.0f) {
        lines.push_back({text, measure(atlas, text, 0, n)});
        return;
    }
    while (start < n) {
        float width = 0.0f;
        std::size_t lastBreak = start;  // a line may end before this index
        std::size_t i = start;
        for (; i < n; ++i) {
            float advance = atlas.glyph(text[i]).advance;
            if (i > start) advance += atlas.kerning(text[i - 1], text[i]);
            // A line takes at least one character even if that is wider than the limit, otherwise
            // the outer loop would never move on. Spaces may overhang because they are dropped at
            // the break. With a limit of 50 and ten per character, "abcd ef" stops at 'e' and
            // gives "abcd" and "ef".
            if (width + advance > maxWidth && i > start && !isSpace(text[i])) break;
            width += advance;
            if (isSpace(text[i])) lastBreak = i + 1;
            if (breaksAnywhere(text[i])) lastBreak = i + 1;
            // A break is also allowed in front of such a character, so a Latin word directly
            // followed by an ideograph can be parted there.
            if (i + 1 < n && breaksAnywhere(text[i + 1])) lastBreak = std::max(lastBreak, i + 1);
        }
        std::size_t end = i;
        // If the rest fitted, i equals n and the line runs to the end. Otherwise it goes back to
        // the last break, or is cut at i when there was none.
        if (i < n && lastBreak > start) end = lastBreak;
        // Spaces at the break belong to neither line.
        std::size_t visibleEnd = end;
        while (visibleEnd > start && isSpace(text[visibleEnd - 1])) --visibleEnd;
        Line line;
        line.text.assign(text.begin() + static_cast<long>(start), text.begin() + static_cast<long>(visibleEnd));
        // Measured again, because the running width includes trailing spaces and whatever was
        // taken in after the break.
        line.width = measure(atlas, line.text, 0, line.text.size());
        lines.push_back(std::move(line));
        start = end;
        while (start < n && isSpace(text[start])) ++start;
    }
}

std::string lowercase(std::string s) {
    // The unsigned char parameter matters: a negative char passed to tolower is undefined
    // behaviour, and UTF-8 bytes from 0x80 up can be negative.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

// ---- creation ----

std::string Label::systemFontPath(const std::string& fontName) {
    std::string lower = lowercase(fontName);
    // The lowered copy serves only for matching; the file is looked up under the name as given. A
    // name that is not found falls through to the built-in faces.
    if (lower.size() > 4 && (lower.compare(lower.size() - 4, 4, ".ttf") == 0)) {
        std::string found = FileUtils::getInstance()->fullPathForFilename(fontName);
        if (!found.empty()) return found;
    }
    // Any name containing "bold" selects the bold face; all others, the empty name included, get
    // the regular one.
    bool bold = lower.find("bold") != std::string::npos;
    return std::string(kSystemFontFolder) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

Label* Label::create() { return createWithSystemFont("", "", 12.0f); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (fullPath.empty()) {
        ENGINE_LOG_WARN("label", "font file not found: %s", fontFile.c_str());
        return nullptr;
    }
    auto* label = new Label();
    // The box and alignment are set before initWithFont, because that already runs the first
    // layout.
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    return detail::autoreleasedOrNull(label, label->initWithFont(fullPath, fontSize, text));
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->systemFontName_ = fontName;
    return detail::autoreleasedOrNull(label, label->initWithFont(systemFontPath(fontName), fontSize, text));
}

bool Label::initWithFont(const std::string& fullPath, float fontSize, const std::string& text) {
    if (!Node::init()) return false;
    anchorPoint_ = Vec2(0.5f, 0.5f);
    // A size of zero, below zero or NaN becomes 12.
    fontSize_ = fontSize > 0.0f ? fontSize : 12.0f;
    // The font is loaded before path and text are stored, so layout finds it in the cache.
    if (!detail::FontAtlas::get(fullPath, fontSize_)) return false;
    fontPath_ = fullPath;
    text_ = text;
    layout();
    return true;
}

// Labels keep their path and size, so their next layout loads the font again.
void Label::purgeCachedFonts() { detail::FontAtlas::purge(); }

// ---- settings that change the layout ----

void Label::setString(const std::string& text) {
    // Setting the same text again costs one comparison and no layout.
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (hAlignment == hAlignment_ && vAlignment == vAlignment_) return;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    layout();
}

void Label::setDimensions(float width, float height) {
    // A negative side counts as 0, which means that the text decides that side.
    Size size(std::max(0.0f, width), std::max(0.0f, height));
    if (size == dimensions_) return;
    dimensions_ = size;
    layout();
}

void Label::setMaxLineWidth(float width) {
    width = std::max(0.0f, width);
    if (width == maxLineWidth_) return;
    maxLineWidth_ = width;
    layout();
}

void Label::setSystemFontSize(float size) {
    if (size <= 0.0f || size == fontSize_) return;
    // The new size is tried first; if the font cannot be had, the label keeps its old size and
    // layout.
    if (!detail::FontAtlas::get(fontPath_, size)) return;
    fontSize_ = size;
    layout();
}

void Label::setSystemFontName(const std::string& name) {
    // An unknown name still resolves to a built-in face and is stored as given.
    std::string path = systemFontPath(name);
    if (!detail::FontAtlas::get(path, fontSize_)) return;
    systemFontName_ = name;
    fontPath_ = path;
    layout();
}

bool Label::setTTFFont(const std::string& fontFile, float fontSize) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (fullPath.empty()) {
        ENGINE_LOG_WARN("label", "font file not found: %s", fontFile.c_str());
        return false;
    }
    // A size that is not positive keeps the present one. Fields change only after the font has
    // loaded, so a false result leaves the label as it was.
    float size = fontSize > 0.0f ? fontSize : fontSize_;
    if (!detail::FontAtlas::get(fullPath, size)) return false;
    fontPath_ = fullPath;
    fontSize_ = size;
    // The font now comes from a file, so the old system name no longer describes it.
    systemFontName_.clear();
    layout();
    return true;
}

float Label::getLineHeight() const {
    detail::FontAtlas* atlas = detail::FontAtlas::get(fontPath_, fontSize_);
    return atlas ? atlas->getLineHeight() : 0.0f;
}

// ---- layout ----

void Label::layout() {
    pages_.clear();
    lineCount_ = 0;
    detail::FontAtlas* atlas = detail::FontAtlas::get(fontPath_, fontSize_);
    if (!atlas) {
        // Without a font nothing is drawn, and the label takes just the size asked for.
        setContentSize(dimensions_);
        return;
    }
    float wrapWidth = dimensions_.width > 0.0f ? dimensions_.width : 0.0f;
    // The narrower of the two limits wins, and 0 means none: 200 and 150 give 150, 0 and 150 give
    // 150, 200 and 0 give 200.
    if (maxLineWidth_ > 0.0f) wrapWidth = wrapWidth > 0.0f ? std::min(wrapWidth, maxLineWidth_) : maxLineWidth_;

    std::vector<uint32_t> codepoints = decodeUtf8(text_);
    std::vector<Line> lines;
    std::vector<uint32_t> paragraph;
    // The loop runs one step past the end to flush the last paragraph, so "a\n" gives two lines,
    // the second one empty. Dropping '\r' makes CRLF count as one break.
    for (std::size_t i = 0; i <= codepoints.size(); ++i) {
        if (i == codepoints.size() || codepoints[i] == '\n') {
            wrapParagraph(*atlas, paragraph, wrapWidth, lines);
            paragraph.clear();
        } else if (codepoints[i] != '\r') {
            paragraph.push_back(codepoints[i]);
        }
    }
    // Empty text has produced one blank line above; without this it would report one line and take
    // up its height.
    if (text_.empty()) lines.clear();
    lineCount_ = lines.size();

    const float lineHeight = atlas->getLineHeight();
    float textWidth = 0.0f;
    for (const Line& line : lines) textWidth = std::max(textWidth, line.width);
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    // A fixed side wins over the text. Lines that do not fit are kept and reach beyond the box.
    const float boxWidth = dimensions_.width > 0.0f ? dimensions_.width : textWidth;
    const float boxHeight = dimensions_.height > 0.0f ? dimensions_.height : textHeight;
    setContentSize(Size(std::ceil(boxWidth), std::ceil(boxHeight)));

    // The y axis points up and row 0 is the highest. For a box of 100 and text of 40, the text
    // starts at 100 for top, 70 for centre and 40 for bottom alignment.
    float top = boxHeight;
    if (vAlignment_ == TextVAlignment::CENTER) top = boxHeight - (boxHeight - textHeight) * 0.5f;
    if (vAlignment_ == TextVAlignment::BOTTOM) top = textHeight;

    const Color4B white(255, 255, 255, 255);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        float x = 0.0f;
        if (hAlignment_ == TextHAlignment::CENTER) x = (boxWidth - line.width) * 0.5f;
        if (hAlignment_ == TextHAlignment::RIGHT) x = boxWidth - line.width;
        // Advances and kerning are whole pixels, so rounding the start keeps every glyph of the
        // line on the pixel grid.
        x = std::round(x);
        // With top 40, ascent 15 and line height 20, the baselines lie at 25 and 5.
        float baseline = std::round(top - atlas->getAscent() - lineHeight * static_cast<float>(row));
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const detail::Glyph& g = atlas->glyph(line.text[i]);
            if (g.page >= 0) {
                Texture2D* texture = atlas->getPage(g.page);
                // A command draws with a single texture, so the quads are collected by page.
                auto slot = std::find_if(pages_.begin(), pages_.end(),
                                         [texture](const PageQuads& p) { return p.texture.get() == texture; });
                if (slot == pages_.end()) {
                    pages_.push_back({texture, {}});
                    // push_back may have moved the storage, so the iterator is taken anew.
                    slot = pages_.end() - 1;
                }
                float x0 = x + g.left, x1 = x0 + g.width;
                float y1 = baseline + g.top, y0 = y1 - g.height;
                Quad q;
                // Rows of the bitmap run downwards while y runs up, so the top vertices take v0.
                // White is only a placeholder that draw replaces, so a colour change needs no new
                // layout.
                q.tl = {x0, y1, 0.0f, white, g.u0, g.v0};
                q.bl = {x0, y0, 0.0f, white, g.u0, g.v1};
                q.tr = {x1, y1, 0.0f, white, g.u1, g.v0};
                q.br = {x1, y0, 0.0f, white, g.u1, g.v1};
                slot->quads.push_back(q);
            }
            x += g.advance;
            // Pairs are kerned exactly as in measure; otherwise the drawn width would differ from
            // the one used for alignment.
            if (i + 1 < line.text.size()) x += atlas->kerning(line.text[i], line.text[i + 1]);
        }
    }
}

// ---- drawing ----

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (pages_.empty()) return;
    // Fetched at the first draw and tried again in later frames while it is missing.
    if (!programState_) programState_ = GLProgramState::getOrCreateWithGLProgramName(kShader_Label);
    if (!programState_) return;
    // Text colour and node colour multiply as fractions: 200 and 128 give about 0.39.
    Color4F c(textColor_.r / 255.0f * displayedColor_.r / 255.0f, textColor_.g / 255.0f * displayedColor_.g / 255.0f,
              textColor_.b / 255.0f * displayedColor_.b / 255.0f,
              textColor_.a / 255.0f * displayedOpacity_ / 255.0f);
    Color4B color = detail::premultiplied(c);
    for (const PageQuads& page : pages_) {
        // The stored quads stay in the label's space; transforming them in place would add the
        // transform again with each frame.
        scratch_ = page.quads;
        for (Quad& q : scratch_) {
            for (Vertex* v : {&q.tl, &q.bl, &q.tr, &q.br}) {
                v->color = color;
                detail::toWorld(transform, *v);
            }
        }
        renderer->addCommand(QuadCommand(globalZOrder_, page.texture->getName(), programState_.get(), blend_,
                                         scratch_.data(), scratch_.size()));
    }
}

} // namespace engine
