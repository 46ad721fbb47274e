/*
 * Assembles a greeting card from swappable layers, loose stickers and a signature canvas. init()
 * builds a clipping node from the card's outline and puts the face, signature area and canvas
 * inside it; changeSkin() later replaces layers, found by tag, and addSticker() adds to the pile.
 * The frame set is the exception: it hangs on the card itself, outside the clip, so the outline
 * does not cut it. Writing bypasses the layers, as the listener passes finger moves straight to
 * the canvas.
 */
#include "scene/design/Card.h"

#include <cstdio>

#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "scribble/ScribbleShapeNode.h"
#include "widgets/MoveScaleSprite.h"

namespace {

// The clip lies above the frame set. Inside the clip, category layers use their category number as
// depth, so categories below 30 stay under the stickers, and the signature at 799 and 800 lies
// over both.
constexpr int kClipZ = 2;
constexpr int kSetZ = 1;
constexpr int kStickerZ = 30;
constexpr int kSignAreaZ = 799;
constexpr int kCanvasZ = 800;
constexpr float kPenAlphaTest = 0.5f;
constexpr const char* kSetKey = "set";

std::string picture(const std::string& key, int index) {
    char name[256];
    std::snprintf(name, sizeof name, "card/%s/%d.png", key.c_str(), index);
    return name;
}

engine::Sprite* spriteOrEmpty(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

} // namespace

const engine::Vec2 Card::kSetOffset(7.0f, 53.0f);

Card* Card::create(int n) {
    auto* card = new Card();
    card->init(n);
    card->autorelease();
    return card;
}

Card::~Card() {
    if (listener_) getEventDispatcher()->removeEventListener(listener_.get());
}

bool Card::init(int n) {
    engine::Node::init();
    number_ = n;
    const std::string cardPicture = picture("card", n);

    // The outline is a picture of its own, so swapping the visible card keeps the first card's outline.
    clip_ = engine::ClippingNode::create(spriteOrEmpty(cardPicture));
    clip_->setAlphaThreshold(kAlphaThreshold);
    addChild(clip_, kClipZ);
    engine::Sprite* face = spriteOrEmpty(cardPicture);
    clip_->addChild(face, kCardCategory, kTagBase + kCardCategory);
    const float height = face->getContentSize().height;
    // A face 600 high puts the signature at y -200. The area picture and the canvas share this
    // point so that the ink falls on the picture.
    const engine::Vec2 signPoint(0.0f, -height / 3);

    signArea_ = spriteOrEmpty(kSignArea);
    signArea_->setPosition(signPoint);
    clip_->addChild(signArea_, kSignAreaZ);

    const engine::Size area = signArea_->getContentSize();
    // A missing area picture may have no size; the canvas still gets at least one point each way.
    canvas_ = ScribbleShapeNode::create(engine::Size(area.width >= 1 ? area.width : 1, area.height >= 1 ? area.height : 1));
    if (canvas_ != nullptr) {
        canvas_->setBrushAlphaTestValue(kPenAlphaTest);
        canvas_->setAntiAliasingBrush(true);
        canvas_->antiAliasing();
        canvas_->useBrush(kPen, Scribble::kBrushTypeNormal, 1.0f);
        canvas_->setShape(kSignArea);
        canvas_->setPosition(signPoint);
        clip_->addChild(canvas_, kCanvasZ);
    }

    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(false);
    // Claims a touch wherever it lands, because moves follow only a claimed touch. Nothing is
    // painted here, so a tap without movement leaves no ink.
    listener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        if (canvas_ != nullptr) canvas_->paint(touch->getPreviousLocation(), touch->getLocation());
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    setEnableScribble(false);
    return true;
}

void Card::setEnableScribble(bool enable) {
    if (listener_) listener_->setEnabled(enable);
}

bool Card::isScribbleEnabled() const { return listener_ && listener_->isEnabled(); }

engine::Node* Card::getLayer(int category) const {
    const int tag = kTagBase + category;
    // Mirrors the two holders of changeSkin(): the set is looked up on the card, other categories
    // in the clip. This works only if callers pair the key "set" with kSetCategory.
    return category == kSetCategory ? getChildByTag(tag) : clip_->getChildByTag(tag);
}

void Card::changeSkin(const std::string& key, int category, int index) {
    const int tag = kTagBase + category;
    const bool isSet = key == kSetKey;
    engine::Node* holder = isSet ? static_cast<engine::Node*>(this) : clip_;
    // The old layer goes before the new picture is loaded, so a failed load leaves the category
    // empty rather than showing the previous choice.
    if (engine::Node* old = holder->getChildByTag(tag)) old->removeFromParent();
    engine::Sprite* layer = engine::Sprite::create(picture(key, index));
    if (layer == nullptr) return; // the loader has named the file
    if (isSet) {
        layer->setPosition(clip_->getPosition() + kSetOffset);
        addChild(layer, kSetZ, tag);
    } else {
        clip_->addChild(layer, category, tag);
    }
}

void Card::addSticker(const std::string& key, int, int index) {
    MoveScaleSprite* sticker = MoveScaleSprite::create(picture(key, index));
    if (sticker == nullptr) return; // the loader has named the file
    // The card point is read here, so setCardPoint() has to come before the sticker is added. A
    // card point of (320, 580) gives x 122 to 518 and y 370 to 790.
    sticker->setActiveRect(engine::Rect(cardPoint_.x - kStickerAreaWidth / 2, cardPoint_.y - kStickerAreaHeight / 2,
                                        kStickerAreaWidth, kStickerAreaHeight));
    sticker->setIsClipe(true);
    // Tag 0 keeps stickers out of the 600 + category lookups, so changing a layer does not remove
    // one.
    clip_->addChild(sticker, kStickerZ, 0);
}

engine::Vec2 Card::getSignPosition() const { return signArea_->getPosition(); }
