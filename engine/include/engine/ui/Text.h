#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/draw/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A line or block of text as a widget, drawn by a Label. While content adapt is ignored (the default) its
/// size is the text's; otherwise the size set is the text area, which wraps and aligns the text.
class Text : public Widget {
public:
    static Text* create();
    /// `fontName` is a font file (".ttf") or a system font name.
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const;
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    /// A font file that cannot be used is logged once and the font stays as it was.
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    /// The glyph colour; the widget's colour and opacity multiply it.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const;
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const;
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const;
    /// Sets the text area and turns content adapt off.
    void setTextAreaSize(const Size& size);

    Label* getRenderer() const { return label_.get(); }
    Size getNaturalSize() const override;
    void ignoreContentAdaptWithSize(bool ignore) override;

protected:
    Text() = default;
    void adaptParts() override;

private:
    void textChanged();

    RefPtr<Label> label_;
    float fontSize_ = 12.0f;
    std::string fontName_;
};

} // namespace engine::ui
