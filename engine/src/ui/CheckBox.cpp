#include "engine/ui/CheckBox.h"

#include "UiSupport.h"
#include "engine/draw/Sprite.h"

namespace engine::ui {

CheckBox* CheckBox::create() {
    auto* box = new CheckBox();
    return detail::autoreleasedOrNull(box, box->init());
}

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType type) {
    return create(background, "", cross, "", "", type);
}

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled, TextureResType type) {
    CheckBox* box = create();
    if (box)
        box->loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
    return box;
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    for (RefPtr<Sprite>* slot :
         {&background_, &backgroundSelected_, &backgroundDisabled_, &cross_, &crossDisabled_}) {
        *slot = Sprite::create();
        if (!*slot) return false;
        addPart(slot->get());
    }
    ignoreSize_ = true;
    setTouchEnabled(true);
    refreshLook();
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    loadTextureBackGround(background, type);
    loadTextureBackGroundSelected(backgroundSelected, type);
    loadTextureFrontCross(cross, type);
    loadTextureBackGroundDisabled(backgroundDisabled, type);
    loadTextureFrontCrossDisabled(crossDisabled, type);
}

void CheckBox::loadTextureBackGround(const std::string& file, TextureResType type) {
    backgroundLoaded_ = detail::loadPicture(background_.get(), file, type);
    pictureChanged();
}

void CheckBox::loadTextureBackGroundSelected(const std::string& file, TextureResType type) {
    backgroundSelectedLoaded_ = detail::loadPicture(backgroundSelected_.get(), file, type);
    pictureChanged();
}

void CheckBox::loadTextureFrontCross(const std::string& file, TextureResType type) {
    crossLoaded_ = detail::loadPicture(cross_.get(), file, type);
    pictureChanged();
}

void CheckBox::loadTextureBackGroundDisabled(const std::string& file, TextureResType type) {
    backgroundDisabledLoaded_ = detail::loadPicture(backgroundDisabled_.get(), file, type);
    pictureChanged();
}

void CheckBox::loadTextureFrontCrossDisabled(const std::string& file, TextureResType type) {
    crossDisabledLoaded_ = detail::loadPicture(crossDisabled_.get(), file, type);
    pictureChanged();
}

void CheckBox::pictureChanged() {
    updateContentSizeFromNatural();
    refreshLook();
}

Size CheckBox::getNaturalSize() const {
    if (backgroundLoaded_) return background_->getContentSize();
    if (backgroundSelectedLoaded_) return backgroundSelected_->getContentSize();
    if (crossLoaded_) return cross_->getContentSize();
    if (backgroundDisabledLoaded_) return backgroundDisabled_->getContentSize();
    if (crossDisabledLoaded_) return crossDisabled_->getContentSize();
    return Size::ZERO;
}

void CheckBox::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    refreshLook();
}

void CheckBox::releaseUpEvent() {
    RefPtr<CheckBox> keep(this);
    Widget::releaseUpEvent();
    setSelected(!selected_);
    if (EventCallback callback = eventCallback_) {
        callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
    }
}

void CheckBox::showBackground(Sprite* shown) {
    for (Sprite* sprite : {background_.get(), backgroundSelected_.get(), backgroundDisabled_.get()}) {
        sprite->setVisible(sprite == shown);
        detail::fitPart(sprite, contentSize_, !ignoreSize_);
    }
}

void CheckBox::showCross(Sprite* shown) {
    for (Sprite* sprite : {cross_.get(), crossDisabled_.get()}) {
        sprite->setVisible(sprite == shown);
        detail::fitPart(sprite, contentSize_, !ignoreSize_);
    }
}

void CheckBox::onPressStateChangedToNormal() {
    showBackground(background_.get());
    showCross(selected_ ? cross_.get() : nullptr);
}

void CheckBox::onPressStateChangedToPressed() {
    showBackground(backgroundSelectedLoaded_ ? backgroundSelected_.get() : background_.get());
    showCross(selected_ ? cross_.get() : nullptr);
}

void CheckBox::onPressStateChangedToDisabled() {
    showBackground(backgroundDisabledLoaded_ ? backgroundDisabled_.get() : background_.get());
    if (!selected_) {
        showCross(nullptr);
    } else {
        showCross(crossDisabledLoaded_ ? crossDisabled_.get() : cross_.get());
    }
}

void CheckBox::adaptParts() {
    refreshLook();
}

} // namespace engine::ui
