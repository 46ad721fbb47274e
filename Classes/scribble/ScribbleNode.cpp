/*
 * Owns a render texture and a paint engine, and connects brushes, targets and paint calls to them.
 * Brush and target calls only change the engine's settings; stamps at points go straight to the
 * engine with the canvas, while whole pictures are queued as render commands. Target sprites are
 * cached by file name, so a repeated name reuses the sprite and its position. Init must succeed
 * before painting, because it creates the canvas that the paint calls use.
 */
#include "scribble/ScribbleNode.h"

#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// Both constructors pass through here, so a variant's engine begins with the same brush type and
// solid setting as the plain one.
std::unique_ptr<Scribble> preparedScribble(std::unique_ptr<Scribble> scribble) {
    scribble->setBrushShader();
    scribble->setBrushType(Scribble::kBrushTypeNormal);
    scribble->setTargetSolid(true, 1.0f);
    return scribble;
}

} // namespace

ScribbleNode::ScribbleNode() : ScribbleNode(std::make_unique<Scribble>(Sprite::create())) {}

ScribbleNode::ScribbleNode(std::unique_ptr<Scribble> scribble) : scribble_(preparedScribble(std::move(scribble))) {}

// Defined here because the header only forward-declares the render texture and sprite types held
// by the members.
ScribbleNode::~ScribbleNode() = default;

ScribbleNode* ScribbleNode::create(const Size& size) {
    auto* node = new ScribbleNode();
    return autoreleasedOrNull(node, node->init(size));
}

bool ScribbleNode::init(const Size& size) {
    if (!Node::init()) return false;
    canvasSize_ = size;
    // The casts drop fractions: a width of 100.7 makes a texture 100 pixels wide, while the stored
    // canvas size and the content size keep 100.7.
    RenderTexture* canvas = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas) return false;
    canvas_ = canvas;
    // Render textures here start with linear filtering; a canvas starts with nearest.
    scribble_->disAntiAliasing(canvas);
    addChild(canvas);
    setContentSize(size);
    return true;
}

Texture2D* ScribbleNode::scaledBrushTexture(const std::string& file, float scale) {
    Sprite* picture = Sprite::create(file);
    if (!picture) return nullptr;
    const Size size = picture->getContentSize();
    picture->setScale(scale);
    // The centre goes at half the scaled size so that the picture exactly covers the copy: 40 x 20
    // at scale 0.5 is centred on (10, 5) in a 20 x 10 texture.
    picture->setPosition(size.width * scale / 2, size.height * scale / 2);
    // Drawn upside down: framebuffer rows run bottom-up, and the brush shows texture rows top-down.
    picture->setFlippedY(true);
    RenderTexture* copy = RenderTexture::create(static_cast<int>(size.width * scale),
                                                static_cast<int>(size.height * scale), true);
    if (!copy) return nullptr;
    Texture2D* texture = copy->getSprite()->getTexture();
    texture->setAliasTexParameters();
    copy->begin();
    // The visit has to lie between begin and end, or the picture would be drawn to the current
    // framebuffer instead of the copy.
    picture->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
    copy->end();
    // The render texture goes; the brush sprite keeps its texture.
    return texture;
}

bool ScribbleNode::useBrush(const std::string& file, Scribble::BrushType type, float scale) {
    ENGINE_LOG_WARN("scribble", "Warning: Dot use this function frequently");
    if (file.empty()) return false;
    // A scale of 1.0005 counts as 1 and takes the cached file texture; 1.01 draws a copy. Copies
    // are not cached here, so asking twice for the same scaled brush draws it twice.
    Texture2D* texture = std::fabs(scale - 1.0) > 0.001 ? scaledBrushTexture(file, scale)
                                                        : TextureCache::getInstance()->addImage(file);
    if (!texture) {
        ENGINE_ASSERT(false, "brush is null");
        return false;
    }
    // Reached only with a texture in hand, so a failed load changes neither the brush nor its
    // type.
    scribble_->setBrush(texture);
    scribble_->setBrushType(type);
    return true;
}

bool ScribbleNode::useBrush(Scribble::BrushType type) {
    scribble_->setBrushType(type);
    return true;
}

bool ScribbleNode::addTarget(const std::string& file, const Vec2& position) {
    // A known name succeeds without loading, and the position passed in is ignored.
    if (targets_.contains(file)) return true;
    Sprite* target = Sprite::create(file);
    if (!target) return false;  // the sprite logged which file
    target->setPosition(position);
    targets_.insert(file, target);
    return true;
}

bool ScribbleNode::addTarget(const std::string& file) {
    return addTarget(file, Vec2(canvasSize_.width / 2, canvasSize_.height / 2));
}

bool ScribbleNode::useTarget(const std::string& file, const Vec2& position) {
    if (!addTarget(file, position)) return false;
    Sprite* target = targets_.at(file);
    // Needed for a name added earlier: if it was added at (10, 10) and is now wanted at (50, 50),
    // addTarget returns true without moving it. For a new sprite this repeats the same position.
    target->setPosition(position);
    scribble_->setTarget(target);
    return true;
}

bool ScribbleNode::useTarget(const std::string& file) {
    if (!addTarget(file)) return false;
    // No position is set here, so a sprite placed earlier keeps its place and only a newly loaded
    // one is centred.
    scribble_->setTarget(targets_.at(file));
    return true;
}

bool ScribbleNode::useTarget(Sprite* sprite, const Vec2& position) {
    if (!sprite) return false;
    sprite->setPosition(position);
    scribble_->setTarget(sprite);
    return true;
}

bool ScribbleNode::useTarget(Sprite* sprite) {
    if (!sprite) return false;
    scribble_->setTarget(sprite);
    return true;
}

bool ScribbleNode::resetCanvas() {
    Sprite* picture = canvas_->getSprite();
    // Opacity and tint belong to the sprite that shows the canvas, not to its pixels, so clearing
    // alone would leave an earlier fade or tint in effect.
    picture->setOpacity(255);
    picture->setColor(Color3B::WHITE);
    canvas_->clear(0, 0, 0, 0);
    return true;
}

bool ScribbleNode::setBrushSolid(bool solid, float rate) {
    scribble_->setTargetSolid(solid, rate);
    return true;
}

void ScribbleNode::setBrushAlphaTestValue(float value) { scribble_->setBrushAlphaTestValue(value); }

void ScribbleNode::setAntiAliasingBrush(bool enabled) { scribble_->setAntiAliasingBrush(enabled); }

void ScribbleNode::antiAliasing() { scribble_->antiAliasing(canvas_.get()); }

void ScribbleNode::disAntiAliasing() { scribble_->disAntiAliasing(canvas_.get()); }

void ScribbleNode::paint(Sprite* sprite) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!sprite || !renderer) return;
    // Queued, not drawn now: the drawing runs with the renderer's next flush, in order with what is queued.
    RefPtr<RenderTexture> canvas(canvas_);
    // The command copies both references, which keeps the canvas and the sprite alive until it
    // runs, even if the node or the caller has let go of them by then.
    RefPtr<Sprite> picture(sprite);
    // The sprite is visited when the command runs, so moving or changing it after this call but
    // before the flush changes what is drawn.
    renderer->addCommand(CustomCommand(0.0f, [canvas, picture] {
        canvas->begin();
        picture->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
        canvas->end();
    }));
}

void ScribbleNode::paint(const std::string& file) {
    Sprite* picture = Sprite::create(file);
    if (!picture) return;
    // With the anchor at the bottom-left corner, position (0, 0) puts that corner on the canvas
    // origin; a centred anchor would cut off the left and bottom parts.
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setPosition(0, 0);
    paint(picture);
}

// The point overloads are virtual so that variants can map the point or choose a region first and
// then call these versions to stamp.
void ScribbleNode::paint(const Vec2& point) { scribble_->paint(nullptr, canvas_.get(), point); }

void ScribbleNode::paint(const Vec2& a, const Vec2& b) { scribble_->paint(nullptr, canvas_.get(), a, b); }

void ScribbleNode::paint(const std::vector<Vec2>& points) { scribble_->paint(nullptr, canvas_.get(), points); }
