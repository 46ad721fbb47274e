#include "engine/ui/Text.h"

#include "UiSupport.h"

namespace engine::ui {

Text* Text::create() {
    auto* text = new Text();
    return detail::autoreleasedOrNull(text, text->init());
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* widget = create();
    if (!widget) return nullptr;
    widget->setFontSize(fontSize);
    if (!fontName.empty()) widget->setFontName(fontName);
    widget->setString(text);
    return widget;
}

bool Text::init() {
    if (!Widget::init()) return false;
    label_ = Label::create();
    if (!label_) return false;
    label_->setSystemFontSize(fontSize_);
    addPart(label_.get());
    ignoreSize_ = true;
    textChanged();
    return true;
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    textChanged();
}

const std::string& Text::getString() const {
    return label_->getString();
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    label_->setSystemFontSize(size);
    textChanged();
}

void Text::setFontName(const std::string& name) {
    if (detail::isFontFile(name)) {
        if (!label_->setTTFFont(name, fontSize_)) return;
    } else {
        label_->setSystemFontName(name);
    }
    fontName_ = name;
    textChanged();
}

void Text::setTextColor(const Color4B& color) {
    label_->setTextColor(color);
}

const Color4B& Text::getTextColor() const {
    return label_->getTextColor();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    label_->setHorizontalAlignment(alignment);
    textChanged();
}

TextHAlignment Text::getTextHorizontalAlignment() const {
    return label_->getHorizontalAlignment();
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    label_->setVerticalAlignment(alignment);
    textChanged();
}

TextVAlignment Text::getTextVerticalAlignment() const {
    return label_->getVerticalAlignment();
}

void Text::setTextAreaSize(const Size& size) {
    ignoreContentAdaptWithSize(false);
    setContentSize(size);
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    if (ignore) label_->setDimensions(0.0f, 0.0f);
    textChanged();
}

Size Text::getNaturalSize() const {
    return label_->getContentSize();
}

void Text::textChanged() {
    updateContentSizeFromNatural();
}

void Text::adaptParts() {
    // With a text area the label wraps and aligns inside it; otherwise it is the size of its text.
    if (!ignoreSize_) label_->setDimensions(contentSize_.width, contentSize_.height);
    label_->setPosition(Vec2(contentSize_.width * 0.5f, contentSize_.height * 0.5f));
}

} // namespace engine::ui
