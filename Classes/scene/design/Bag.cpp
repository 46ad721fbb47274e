/*
 * Paints one colour region of a bag picture at a time. init() stacks base, canvas and overlay and
 * adds a listener that starts disabled. A touch then runs through _touchBegin(), which looks up
 * the region's colour and sets it on the canvas, _touchMove(), which extends the stroke and moves
 * the particle, and _touchEnd(), which tells the owner and removes the particle. The canvas and
 * the lookup share one region map, so changeMask() has to renew both together.
 */
#include "scene/design/Bag.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/core/Assert.h"
#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystemQuad.h"
#include "engine/render/Image.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "scribble/ScribblePatternNode.h"
#include "scribble/ScribbleUtil.h"

namespace {

constexpr int kTagBase = 300;
// The paint lies over the base and under the overlay, so the overlay's outlines stay visible on
// top of it.
constexpr int kBaseZ = -1;
constexpr int kCanvasZ = 0;
constexpr int kOverlayZ = 1;

// The drop rectangle's size, and how far its centre lies below the bag's centre; dy is positive
// although it points down.
struct ShapeRect {
    engine::Size size;
    float dy;
};
// The rectangle of each shape's body, below its handle, within which decorations may be dropped.
constexpr std::array<ShapeRect, 6> kShapeRects = {{
    {{425, 333}, 70},
    {{347, 285}, 90},
    {{386, 246}, 86},
    {{308, 374}, 50},
    {{365, 292}, 95},
    {{311, 432}, 43},
}};

std::string shapePicture(int shape, int layer) {
    char name[64];
    std::snprintf(name, sizeof name, "bag2/%d/%d.png", shape, layer);
    return name;
}

/// The finger particle of a paint category.
const char* particleFor(int categoryId) {
    switch (categoryId) {
        case 1: return "particle/bling_lip.plist";
        case 2: return "particle/paint_heart.plist";
        default: return "particle/paint_star.plist";
    }
}

// An empty sprite stands in for a picture that fails to load, so callers can use the result
// without a null test.
engine::Sprite* spriteOrEmpty(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

} // namespace

Bag* Bag::create(int tag) {
    auto* bag = new Bag();
    bag->init(tag);
    bag->autorelease();
    return bag;
}

Bag::~Bag() {
    if (listener_) getEventDispatcher()->removeEventListener(listener_.get());
}

bool Bag::init(int tag) {
    engine::Node::init();
    // Tag 303 gives shape 3, which reads the pictures in "bag2/3/" and slot 2 of kShapeRects: 386
    // x 246, 86 down.
    shape_ = tag - kTagBase;
    ENGINE_ASSERT(shape_ >= 1 && shape_ <= static_cast<int>(kShapeRects.size()), "bag shape out of 1..6");

    base_ = spriteOrEmpty(shapePicture(shape_, 2));
    addChild(base_, kBaseZ);
    const engine::Size size = base_->getContentSize();
    setContentSize(size);

    // A canvas needs at least a pixel; a missing base picture leaves a one-point canvas that paints nothing.
    canvas_ = ScribblePatternNode::create(engine::Size(size.width >= 1 ? size.width : 1, size.height >= 1 ? size.height : 1));
    if (canvas_ != nullptr) {
        canvas_->setAntiAliasingBrush(true);
        addChild(canvas_, kCanvasZ);
        canvas_->useBrush(kBrush, Scribble::kBrushTypeNormal, 1.0f);
        canvas_->setPattern(shapePicture(shape_, 3));
        canvas_->setTolerance(kTolerance);
        // Taken from the canvas after setPattern(), so that the touch lookup reads the same
        // picture that limits the paint. Without a canvas it stays null, and _touchBegin() returns
        // before using it.
        regionMap_ = canvas_->getPatternImage();
    }

    overlay_ = spriteOrEmpty(shapePicture(shape_, 1));
    addChild(overlay_, kOverlayZ);

    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return _touchBegin(touch, event); };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { _touchMove(touch, event); };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { _touchEnd(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);

    // The bag ignores touches until its owner calls setEnableScribble(true).
    setEnableScribble(false);
    return true;
}

void Bag::setEnableScribble(bool enable) {
    if (listener_) listener_->setEnabled(enable);
}

bool Bag::isScribbleEnabled() const {
    return listener_ && listener_->isEnabled();
}

std::size_t Bag::shapeSlot() const {
    ENGINE_ASSERT(shape_ >= 1 && shape_ <= static_cast<int>(kShapeRects.size()), "bag shape out of 1..6");
    return static_cast<std::size_t>(shape_ - 1);
}

engine::Size Bag::getBagContenSize() const { return kShapeRects.at(shapeSlot()).size; }

engine::Vec2 Bag::getBagRectOffset() const { return engine::Vec2(0.0f, kShapeRects.at(shapeSlot()).dy); }

bool Bag::isPointInBag(const engine::Vec2& worldPoint) const {
    const engine::Vec2 p = base_->convertToNodeSpace(worldPoint);
    const engine::Size size = base_->getContentSize();
    return p.x >= 0 && p.x <= size.width && p.y >= 0 && p.y <= size.height;
}

// Returning false leaves the touch unclaimed, so no move or end follows for it. painting_ is
// cleared first, so a refused touch does not inherit the state of the stroke before it.
bool Bag::_touchBegin(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 world = touch->getLocation();
    painting_ = false;
    if (!isPointInBag(world) || canvas_ == nullptr) return false;
    // The lookup uses the base picture's own coordinates, because the region map is laid out over
    // that picture. A fully transparent pixel belongs to no region.
    touchedColor_ = ScribbleUtil::getInstance()->getColor(regionMap_.get(), base_->convertToNodeSpace(world));
    if (touchedColor_.a == 0) return false;

    painting_ = true;
    // The region colour has to be set before the first paint() call, or the first dab would still
    // be limited to the region of the previous touch.
    canvas_->setPatternColor(engine::Color4F(touchedColor_));
    canvas_->paint(world);
    playPSQ(particleFor(categoryId_), world);
    return true;
}

void Bag::playPSQ(const std::string& file, const engine::Vec2& worldPoint) {
    // The tag doubles as the "already running" mark; _touchEnd() removes the child and so allows
    // the next particle.
    if (getChildByTag(kParticleTag) != nullptr) return;
    engine::ParticleSystemQuad* particle = engine::ParticleSystemQuad::create(file);
    if (particle == nullptr) return; // the reader has named the file
    particle->setPosition(convertToNodeSpace(worldPoint));
    addChild(particle, kParticleTag, kParticleTag);
}

void Bag::_touchMove(engine::Touch* touch, engine::Event*) {
    if (!painting_) return;
    canvas_->paint(touch->getLocation(), touch->getPreviousLocation());
    if (engine::Node* particle = getChildByTag(kParticleTag)) particle->setPosition(convertToNodeSpace(touch->getLocation()));
}

void Bag::_touchEnd(engine::Touch*, engine::Event*) {
    // The callback runs while the particle is still a child; it is removed just afterwards.
    if (endTouchCallback) endTouchCallback();
    removeChildByTag(kParticleTag);
}

// Swaps the pictures in place and keeps the nodes. shape_ is not touched, so getBagContenSize()
// and getBagRectOffset() go on answering for the shape given to init().
void Bag::changeMask(int n) {
    base_->setTexture(shapePicture(n, 2));
    overlay_->setTexture(shapePicture(n, 1));
    if (canvas_ == nullptr) return;
    canvas_->setPattern(shapePicture(n, 3));
    // Fetched again after setPattern(); with the old map, touches would pick regions of the
    // previous shape.
    regionMap_ = canvas_->getPatternImage();
    canvas_->resetCanvas();
}
