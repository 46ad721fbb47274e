#include "engine/ui/Layout.h"

#include <algorithm>
#include <map>

#include "UiSupport.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/LayerGradient.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/RelativeLayoutParameter.h"

namespace engine::ui {

Layout* Layout::create() {
    auto* layout = new Layout();
    return detail::autoreleasedOrNull(layout, layout->init());
}

bool Layout::init() {
    if (!Widget::init()) return false;
    // Panels are placed by their bottom-left corner unless told otherwise.
    setAnchorPoint(Vec2::ZERO);
    return true;
}

void Layout::setLayoutType(Type type) {
    type_ = type;
    requestDoLayout();
}

// ---- background ----

void Layout::setBackGroundColorType(BackGroundColorType type) {
    if (type == colorType_) return;
    colorType_ = type;
    rebuildColorPart();
}

void Layout::setBackGroundColor(const Color3B& color) {
    color_ = color;
    if (colorPart_) colorPart_->setColor(color);
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    startColor_ = start;
    endColor_ = end;
    if (gradientPart_) {
        gradientPart_->setStartColor(start);
        gradientPart_->setEndColor(end);
    }
}

void Layout::setBackGroundColorVector(const Vec2& along) {
    colorVector_ = along;
    if (gradientPart_) gradientPart_->setVector(along);
}

void Layout::setBackGroundColorOpacity(uint8_t opacity) {
    colorOpacity_ = opacity;
    if (colorPart_) colorPart_->setOpacity(opacity);
    if (gradientPart_) gradientPart_->setOpacity(opacity);
}

void Layout::rebuildColorPart() {
    if (colorPart_) removePart(colorPart_.get());
    if (gradientPart_) removePart(gradientPart_.get());
    colorPart_.reset();
    gradientPart_.reset();
    // The colour lies under the picture: it is always the first part.
    if (colorType_ == BackGroundColorType::SOLID) {
        colorPart_ = LayerColor::create(Color4B(255, 255, 255, 255), contentSize_.width, contentSize_.height);
        colorPart_->setColor(color_);
        colorPart_->setOpacity(colorOpacity_);
        addPart(colorPart_.get(), 0);
    } else if (colorType_ == BackGroundColorType::GRADIENT) {
        gradientPart_ =
            LayerGradient::create(Color4B(startColor_, 255), Color4B(endColor_, 255), colorVector_);
        gradientPart_->changeWidthAndHeight(contentSize_.width, contentSize_.height);
        gradientPart_->setOpacity(colorOpacity_);
        addPart(gradientPart_.get(), 0);
    }
}

void Layout::setBackGroundImage(const std::string& file, TextureResType type) {
    if (file.empty()) {
        removeBackGroundImage();
        return;
    }
    if (!imagePart_) {
        imagePart_ = Sprite::create();
        imagePart_->setAnchorPoint(Vec2(0.5f, 0.5f));
        addPart(imagePart_.get());
    }
    if (!detail::loadPicture(imagePart_.get(), file, type)) {
        removeBackGroundImage();
        return;
    }
    imageFile_ = file;
    adaptParts();
}

void Layout::removeBackGroundImage() {
    if (imagePart_) removePart(imagePart_.get());
    imagePart_.reset();
    imageFile_.clear();
}

Size Layout::getBackGroundImageTextureSize() const {
    return imagePart_ ? imagePart_->getContentSize() : Size::ZERO;
}

void Layout::adaptParts() {
    if (colorPart_) colorPart_->changeWidthAndHeight(contentSize_.width, contentSize_.height);
    if (gradientPart_) gradientPart_->changeWidthAndHeight(contentSize_.width, contentSize_.height);
    if (imagePart_) imagePart_->setPosition(Vec2(contentSize_.width * 0.5f, contentSize_.height * 0.5f));
}

void Layout::onSizeChanged() {
    Widget::onSizeChanged();
    requestDoLayout();
}

// ---- children ----

void Layout::addChild(Node* child, int localZOrder, int tag) {
    Widget::addChild(child, localZOrder, tag);
    requestDoLayout();
}

void Layout::addChild(Node* child, int localZOrder, const std::string& name) {
    Widget::addChild(child, localZOrder, name);
    requestDoLayout();
}

void Layout::removeChild(Node* child, bool cleanup) {
    Widget::removeChild(child, cleanup);
    requestDoLayout();
}

void Layout::removeAllChildrenWithCleanup(bool cleanup) {
    Widget::removeAllChildrenWithCleanup(cleanup);
    requestDoLayout();
}

// ---- drawing ----

Rect Layout::clippingRect(const Mat4& parentTransform) const {
    const Mat4 model = transform(parentTransform);
    const Vec2 corners[4] = {model.transformPoint(Vec2(0.0f, 0.0f)),
                             model.transformPoint(Vec2(contentSize_.width, 0.0f)),
                             model.transformPoint(Vec2(0.0f, contentSize_.height)),
                             model.transformPoint(Vec2(contentSize_.width, contentSize_.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void Layout::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (visible_ && layoutDirty_) forceDoLayout();
    if (!visible_ || !clippingEnabled_ || !renderer) {
        Widget::visit(renderer, parentTransform, parentFlags);
        return;
    }
    const Rect clip = clippingRect(parentTransform);
    renderer->addCommand(CustomCommand(globalZOrder_, [renderer, clip] { renderer->pushScissor(clip); }));
    Widget::visit(renderer, parentTransform, parentFlags);
    renderer->addCommand(CustomCommand(globalZOrder_, [renderer] { renderer->popScissor(); }));
}

// ---- arrangement ----

void Layout::forceDoLayout() {
    layoutDirty_ = false;
    doLayout();
}

void Layout::doLayout() {
    switch (type_) {
        case Type::ABSOLUTE:
            break;
        case Type::VERTICAL:
            doLinearVertical();
            break;
        case Type::HORIZONTAL:
            doLinearHorizontal();
            break;
        case Type::RELATIVE:
            doRelative();
            break;
    }
}

namespace {

Margin marginOf(const Widget* widget) {
    const LayoutParameter* parameter = widget->getLayoutParameter();
    return parameter ? parameter->getMargin() : Margin();
}

LinearLayoutParameter::LinearGravity gravityOf(const Widget* widget) {
    const auto* parameter = dynamic_cast<const LinearLayoutParameter*>(widget->getLayoutParameter());
    return parameter ? parameter->getGravity() : LinearLayoutParameter::LinearGravity::NONE;
}

} // namespace

void Layout::doLinearVertical() {
    using Gravity = LinearLayoutParameter::LinearGravity;
    sortAllChildren();
    float top = contentSize_.height;
    for (Node* child : children_) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (!widget) continue;
        const Margin m = marginOf(widget);
        const Size box = detail::boxSize(widget);
        float x = m.left;
        switch (gravityOf(widget)) {
            case Gravity::RIGHT:
                x = contentSize_.width - m.right - box.width;
                break;
            case Gravity::CENTER_HORIZONTAL:
                x = (contentSize_.width - box.width) * 0.5f;
                break;
            default:
                break;
        }
        const float y = top - m.top - box.height;
        detail::placeBox(widget, Vec2(x, y));
        top = y - m.bottom;
    }
}

void Layout::doLinearHorizontal() {
    using Gravity = LinearLayoutParameter::LinearGravity;
    sortAllChildren();
    float left = 0.0f;
    for (Node* child : children_) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (!widget) continue;
        const Margin m = marginOf(widget);
        const Size box = detail::boxSize(widget);
        float y = contentSize_.height - m.top - box.height;
        switch (gravityOf(widget)) {
            case Gravity::BOTTOM:
                y = m.bottom;
                break;
            case Gravity::CENTER_VERTICAL:
                y = (contentSize_.height - box.height) * 0.5f;
                break;
            default:
                break;
        }
        const float x = left + m.left;
        detail::placeBox(widget, Vec2(x, y));
        left = x + box.width + m.right;
    }
}

void Layout::doRelative() {
    using Align = RelativeLayoutParameter::RelativeAlign;
    sortAllChildren();
    std::map<std::string, Widget*> named;
    for (Node* child : children_) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (!widget) continue;
        const auto* p = dynamic_cast<const RelativeLayoutParameter*>(widget->getLayoutParameter());
        if (p && !p->getRelativeName().empty()) named.emplace(p->getRelativeName(), widget);
    }

    // Siblings are placed before the widgets placed next to them; a cycle uses the sibling where it is.
    enum class State { TODO, BUSY, DONE };
    std::map<Widget*, State> state;
    const float pw = contentSize_.width, ph = contentSize_.height;

    std::function<void(Widget*)> place = [&](Widget* widget) {
        State& s = state[widget];
        if (s != State::TODO) return;
        s = State::BUSY;
        const auto* p = dynamic_cast<const RelativeLayoutParameter*>(widget->getLayoutParameter());
        if (!p || p->getAlign() == Align::NONE) {
            state[widget] = State::DONE;
            return;
        }
        const Margin m = p->getMargin();
        const Size box = detail::boxSize(widget);
        const Align align = p->getAlign();
        Rect target;
        if (align >= Align::LOCATION_ABOVE_LEFTALIGN) {
            auto found = named.find(p->getRelativeToWidgetName());
            if (found == named.end() || found->second == widget) {
                state[widget] = State::DONE;
                return;
            }
            place(found->second);
            target = detail::boxInParent(found->second);
        }
        const float left = m.left, right = pw - m.right - box.width, centerX = (pw - box.width) * 0.5f;
        const float top = ph - m.top - box.height, bottom = m.bottom, centerY = (ph - box.height) * 0.5f;
        Vec2 origin = detail::boxInParent(widget).origin;
        switch (align) {
            case Align::NONE:
                break;
            case Align::PARENT_TOP_LEFT:
                origin = Vec2(left, top);
                break;
            case Align::PARENT_TOP_CENTER_HORIZONTAL:
                origin = Vec2(centerX, top);
                break;
            case Align::PARENT_TOP_RIGHT:
                origin = Vec2(right, top);
                break;
            case Align::PARENT_LEFT_CENTER_VERTICAL:
                origin = Vec2(left, centerY);
                break;
            case Align::CENTER_IN_PARENT:
                origin = Vec2(centerX, centerY);
                break;
            case Align::PARENT_RIGHT_CENTER_VERTICAL:
                origin = Vec2(right, centerY);
                break;
            case Align::PARENT_LEFT_BOTTOM:
                origin = Vec2(left, bottom);
                break;
            case Align::PARENT_BOTTOM_CENTER_HORIZONTAL:
                origin = Vec2(centerX, bottom);
                break;
            case Align::PARENT_RIGHT_BOTTOM:
                origin = Vec2(right, bottom);
                break;
            case Align::LOCATION_ABOVE_LEFTALIGN:
                origin = Vec2(target.getMinX() + m.left, target.getMaxY() + m.bottom);
                break;
            case Align::LOCATION_ABOVE_CENTER:
                origin = Vec2(target.getMidX() - box.width * 0.5f, target.getMaxY() + m.bottom);
                break;
            case Align::LOCATION_ABOVE_RIGHTALIGN:
                origin = Vec2(target.getMaxX() - m.right - box.width, target.getMaxY() + m.bottom);
                break;
            case Align::LOCATION_LEFT_OF_TOPALIGN:
                origin = Vec2(target.getMinX() - m.right - box.width, target.getMaxY() - m.top - box.height);
                break;
            case Align::LOCATION_LEFT_OF_CENTER:
                origin = Vec2(target.getMinX() - m.right - box.width, target.getMidY() - box.height * 0.5f);
                break;
            case Align::LOCATION_LEFT_OF_BOTTOMALIGN:
                origin = Vec2(target.getMinX() - m.right - box.width, target.getMinY() + m.bottom);
                break;
            case Align::LOCATION_RIGHT_OF_TOPALIGN:
                origin = Vec2(target.getMaxX() + m.left, target.getMaxY() - m.top - box.height);
                break;
            case Align::LOCATION_RIGHT_OF_CENTER:
                origin = Vec2(target.getMaxX() + m.left, target.getMidY() - box.height * 0.5f);
                break;
            case Align::LOCATION_RIGHT_OF_BOTTOMALIGN:
                origin = Vec2(target.getMaxX() + m.left, target.getMinY() + m.bottom);
                break;
            case Align::LOCATION_BELOW_LEFTALIGN:
                origin = Vec2(target.getMinX() + m.left, target.getMinY() - m.top - box.height);
                break;
            case Align::LOCATION_BELOW_CENTER:
                origin = Vec2(target.getMidX() - box.width * 0.5f, target.getMinY() - m.top - box.height);
                break;
            case Align::LOCATION_BELOW_RIGHTALIGN:
                origin = Vec2(target.getMaxX() - m.right - box.width, target.getMinY() - m.top - box.height);
                break;
        }
        detail::placeBox(widget, origin);
        state[widget] = State::DONE;
    };

    const Vector<Node*> snapshot(children_);
    for (Node* child : snapshot) {
        if (auto* widget = dynamic_cast<Widget*>(child)) place(widget);
    }
}

} // namespace engine::ui
