/*
 * Draws a rectangle of the node's content size as one untextured quad with a colour at each
 * corner. The factories lead to the initWithColor that takes a size, which splits the colour into
 * the node's colour and opacity, so tinting and fading work through the ordinary node state.
 * Drawing asks the virtual-style hook cornerColors for the four values, which is where a gradient
 * puts its own shading in.
 */
#include "engine/draw/LayerColor.h"

#include "DrawSupport.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/QuadCommand.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
    auto* layer = new LayerColor();
    return detail::autoreleasedOrNull(layer, layer->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    return detail::autoreleasedOrNull(layer, layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return detail::autoreleasedOrNull(layer, layer->initWithColor(color, width, height));
}

// Starts fully transparent, so the layer stays invisible until it is given an opacity.
bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    // The window size is read once, at this moment; the layer stores it as its own size.
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    // Own and displayed values are set together, because drawing reads only the displayed ones.
    realColor_ = displayedColor_ = Color3B(color.r, color.g, color.b);
    realOpacity_ = displayedOpacity_ = color.a;
    updateCascadeColor();
    updateCascadeOpacity();
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, contentSize_.height)); }

void LayerColor::changeHeight(float height) { setContentSize(Size(contentSize_.width, height)); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

// The order is bottom left, bottom right, top left, top right; draw and any replacement of this
// method must agree on it.
void LayerColor::cornerColors(Color4B corners[4]) const {
    Color4B color = detail::vertexColor(displayedColor_, displayedOpacity_, true);
    for (int i = 0; i < 4; ++i) corners[i] = color;
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    // A width or height of zero or less draws nothing.
    if (contentSize_.width <= 0.0f || contentSize_.height <= 0.0f) return;
    if (!programState_) programState_ = GLProgramState::getOrCreateWithGLProgramName(kShader_PositionColor);
    if (!programState_) return;
    Color4B corners[4];
    cornerColors(corners);
    const float w = contentSize_.width, h = contentSize_.height;
    // The quad is built afresh from the size for each draw, so it can be transformed in place.
    // Texture 0 and zero coordinates go with a shader that needs only position and colour.
    Quad quad;
    quad.bl = {0, 0, 0, corners[0], 0, 0};
    quad.br = {w, 0, 0, corners[1], 0, 0};
    quad.tl = {0, h, 0, corners[2], 0, 0};
    quad.tr = {w, h, 0, corners[3], 0, 0};
    detail::toWorld(transform, quad.bl);
    detail::toWorld(transform, quad.br);
    detail::toWorld(transform, quad.tl);
    detail::toWorld(transform, quad.tr);
    renderer->addCommand(QuadCommand(globalZOrder_, 0, programState_.get(), blend_, &quad, 1));
}

} // namespace engine
