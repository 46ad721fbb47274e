/*
 * Draws a button as three stacked sprites, of which one is visible at a time, with a title label
 * on top. The press-state handlers choose the sprite and its zoom and pass both to show(), which
 * also places the title. Setters that affect the look store their value and then call
 * refreshLook().
 */
#include "engine/ui/Button.h"

#include "UiSupport.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"

namespace engine::ui {

Button* Button::create() {
    auto* button = new Button();
    return detail::autoreleasedOrNull(button, button->init());
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    normal_ = Sprite::create();
    pressed_ = Sprite::create();
    disabled_ = Sprite::create();
    // The other methods use these three sprites without null checks, so init() must fail if one is
    // missing.
    if (!normal_ || !pressed_ || !disabled_) return false;
    addPart(normal_.get());
    addPart(pressed_.get());
    addPart(disabled_.get());
    ignoreSize_ = true;
    setTouchEnabled(true);
    refreshLook();
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
    normalLoaded_ = detail::loadPicture(normal_.get(), file, type);
    pictureChanged();
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) {
    pressedLoaded_ = detail::loadPicture(pressed_.get(), file, type);
    pictureChanged();
}

void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
    disabledLoaded_ = detail::loadPicture(disabled_.get(), file, type);
    pictureChanged();
}

// The size comes first because show() fits the sprite to contentSize_.
void Button::pictureChanged() {
    updateContentSizeFromNatural();
    refreshLook();
}

// The first picture loaded counts, in the order normal, pressed, disabled, so a pressed picture of
// another size does not resize the button.
Size Button::getNaturalSize() const {
    if (normalLoaded_) return normal_->getContentSize();
    if (pressedLoaded_) return pressed_->getContentSize();
    if (disabledLoaded_) return disabled_->getContentSize();
    return Size::ZERO;
}

void Button::setPressedActionEnabled(bool enabled) {
    pressedActionEnabled_ = enabled;
    refreshLook();
}

void Button::setZoomScale(float scale) {
    zoomScale_ = scale;
    refreshLook();
}

// The title takes the same zoom as the sprite, so both grow together around the button's centre.
void Button::show(Sprite* shown, float zoom) {
    for (Sprite* sprite : {normal_.get(), pressed_.get(), disabled_.get()}) {
        sprite->setVisible(sprite == shown);
        if (sprite == shown) detail::fitPart(sprite, contentSize_, !ignoreSize_, zoom);
    }
    if (title_) {
        title_->setPosition(Vec2(contentSize_.width * 0.5f, contentSize_.height * 0.5f));
        title_->setScale(zoom);
    }
}

void Button::onPressStateChangedToNormal() {
    show(normal_.get(), 1.0f);
}

// Without a pressed picture the zoom is the only sign of a press, so it applies even when
// pressedActionEnabled_ is off: a zoomScale_ of 0.1 shows the normal sprite at 1.1.
void Button::onPressStateChangedToPressed() {
    if (pressedLoaded_) {
        show(pressed_.get(), pressedActionEnabled_ ? 1.0f + zoomScale_ : 1.0f);
    } else {
        show(normal_.get(), 1.0f + zoomScale_);
    }
}

void Button::onPressStateChangedToDisabled() {
    show(disabledLoaded_ ? disabled_.get() : normal_.get(), 1.0f);
}

void Button::adaptParts() {
    refreshLook();
}

// ---- title ----

Label* Button::getTitleRenderer() {
    // The label is made on first use, so size and colour set earlier are kept in fields and
    // applied here.
    if (!title_) {
        title_ = Label::create();
        if (!title_) return nullptr;
        title_->setSystemFontSize(titleFontSize_);
        title_->setColor(titleColor_);
        title_->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        addPart(title_.get());
        refreshLook();
    }
    return title_.get();
}

void Button::setTitleText(const std::string& text) {
    titleText_ = text;
    // Clearing a title that was never made should not create a label.
    if (text.empty() && !title_) return;
    if (Label* label = getTitleRenderer()) label->setString(text);
}

void Button::setTitleColor(const Color3B& color) {
    titleColor_ = color;
    if (title_) title_->setColor(color);
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    if (title_) title_->setSystemFontSize(size);
}

void Button::setTitleFontName(const std::string& name) {
    Label* label = getTitleRenderer();
    if (!label) return;
    if (detail::isFontFile(name)) {
        // If the font file fails to load, titleFontName_ keeps the previous name.
        if (!label->setTTFFont(name, titleFontSize_)) return;
    } else {
        label->setSystemFontName(name);
    }
    titleFontName_ = name;
}

} // namespace engine::ui
