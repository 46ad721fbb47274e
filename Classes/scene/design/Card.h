#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class EventListenerTouchOneByOne;
class Sprite;
} // namespace engine
class ScribbleShapeNode;

/// The greeting card of the card-design table: the card picture "card/card/<n>.png", a format picture and
/// the stickers, all clipped to the outline of card n (texels of alpha above 0.45); the signature area
/// "card/qianming.png" in the lower third with a canvas on it that takes ink only where that picture is
/// not transparent; and a frame set ("card/set/<i>.png") behind the clipped card, showing around it.
///
/// Category layers carry the tag 600 + category and hold one picture each; stickers pile up. While writing
/// is on, every touch that reaches the card is claimed (not swallowed) and its moves write.
class Card : public engine::Node {
public:
    static constexpr int kTagBase = 600;
    static constexpr int kCardCategory = 1;
    static constexpr int kSetCategory = 5;
    static constexpr float kAlphaThreshold = 0.45f;
    static constexpr const char* kSignArea = "card/qianming.png";
    static constexpr const char* kPen = "pen/solid_8_feather.png";
    /// Where the frame set sits against the clip's origin.
    static const engine::Vec2 kSetOffset;
    /// The rectangle around the card point within which stickers may be dropped.
    static constexpr float kStickerAreaWidth = 396.0f;
    static constexpr float kStickerAreaHeight = 420.0f;

    /// Card `n`, autoreleased. Missing pictures are logged by the loaders and leave empty layers.
    static Card* create(int n);
    ~Card() override;

    using engine::Node::init;
    bool init(int n);

    virtual engine::Vec2 getCardPoint() const { return cardPoint_; }
    virtual void setCardPoint(const engine::Vec2& point) { cardPoint_ = point; }

    /// Switches writing (the card's touches) on or off.
    void setEnableScribble(bool enable);
    bool isScribbleEnabled() const;
    /// The signature canvas.
    ScribbleShapeNode* getScribeNode() const { return canvas_; }
    /// Puts "card/<key>/<index>.png" into the layer of `category`; the frame set ("set") goes on the card
    /// behind the clip, every other key into the clip.
    void changeSkin(const std::string& key, int category, int index);
    /// A sticker "card/<key>/<index>.png" in the middle of the card, clipped to it, to be released within
    /// 396 x 420 points around the card point.
    void addSticker(const std::string& key, int category, int index);
    engine::Vec2 getSignPosition() const;

    engine::ClippingNode* getClip() const { return clip_; }
    engine::Sprite* getSignArea() const { return signArea_; }
    /// The picture of `category`'s layer, or null.
    engine::Node* getLayer(int category) const;
    int getCardNumber() const { return number_; }

protected:
    Card() = default;

private:
    engine::Vec2 cardPoint_;
    int number_ = 1;
    engine::Sprite* signArea_ = nullptr;      // in the clip
    engine::ClippingNode* clip_ = nullptr;    // a child
    ScribbleShapeNode* canvas_ = nullptr;     // in the clip
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};
