#include "engine/ui/ImageView.h"

#include "UiSupport.h"
#include "engine/draw/Sprite.h"

namespace engine::ui {

ImageView* ImageView::create() {
    auto* view = new ImageView();
    return detail::autoreleasedOrNull(view, view->init());
}

ImageView* ImageView::create(const std::string& file, TextureResType type) {
    ImageView* view = create();
    if (view) view->loadTexture(file, type);
    return view;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    sprite_ = Sprite::create();
    if (!sprite_) return false;
    addPart(sprite_.get());
    ignoreSize_ = true;
    return true;
}

void ImageView::loadTexture(const std::string& file, TextureResType type) {
    loaded_ = detail::loadPicture(sprite_.get(), file, type);
    file_ = loaded_ ? file : std::string();
    updateContentSizeFromNatural();
}

Size ImageView::getNaturalSize() const {
    return loaded_ ? sprite_->getContentSize() : Size::ZERO;
}

void ImageView::adaptParts() {
    detail::fitPart(sprite_.get(), contentSize_, !ignoreSize_);
}

} // namespace engine::ui
