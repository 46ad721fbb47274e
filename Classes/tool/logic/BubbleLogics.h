#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "tool/logic/OperateLogic.h"
#include "tool/logic/PaintingLogics.h"

namespace engine {
class Armature;
class Bone;
class Image;
class Sprite;
} // namespace engine

/// Blows bubbles where the tool passes over an opaque pixel of one bone's picture: at most one per 0.02 s,
/// growing from 0.1 to full size. The bubbles go to the logic's node and into its results.
class Logic_3 : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_3);
    /// Key of the one-shot entry that lets the next bubble come.
    static constexpr const char* kBlowKey = "logic_can_create_bubbles";

    bool init() override;
    void dataRefresh() override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    /// Base touch end, then "logic_done" with the bean's bone name.
    void touchEnd(const engine::Vec2& point) override;
    /// Every bubble fades out in 0.3 s and goes.
    void clearResults() override;
    /// Makes one bubble at `point` when allowed.
    virtual void createBubbles(const engine::Vec2& point);

    /// True when `point` lies on an opaque pixel of the bone's picture; a point of the rectangle that falls
    /// outside the pixel copy is transparent.
    bool isInRect(const engine::Vec2& point) const;
    /// Raises the bubble flag again.
    void canCreateBubbles(float dt);

    bool canBlow() const { return bubbleFlag_; }
    const engine::Rect& getBoneRect() const { return boneRect_; }
    int getPixelWidth() const { return pixelWidth_; }
    int getPixelHeight() const { return pixelHeight_; }

protected:
    /// How a class of the family takes the bone's picture.
    struct PictureRule {
        bool skinOnly;     // only the armature's skin sprites are accepted
        bool scaled;       // the bone data's scale applies to the copy and the rectangle
        bool wholeTexture; // the copy is of the whole texture, at its size in pixels
    };
    virtual PictureRule pictureRule() const { return {true, false, true}; }
    /// Draws `picture` (scaled by `scale`) into a render texture and keeps what it reads back.
    void readSpritePixels(engine::Sprite* picture, float scaleX, float scaleY);
    /// A new bubble picture at `point` on the node at `z`, growing from 0.1; null when none can be made.
    engine::Sprite* newBubble(const engine::Vec2& point, int z);
    /// The random final scale of the variants: 0.5 to 1.4 in tenths.
    static float randomBubbleScale();
    /// Lowers the bubble flag for 0.02 s.
    void throttle();
    /// A bubble at z -1 of random size, throttled, and none while more than 150 are held.
    void blowCapped(const engine::Vec2& point);
    /// A bubble of random size at `z` whenever the flag is up; the flag is never lowered.
    void blowOnEveryMove(const engine::Vec2& point, int z);

    engine::Armature* armature_ = nullptr; // the bean's model; not retained
    bool bubbleFlag_ = false;
    engine::Rect boneRect_;
    std::string bubblePath_;
    engine::RefPtr<engine::Image> pixels_;
    int pixelWidth_ = 0, pixelHeight_ = 0;
};

/// Any sprite, scaled by the bone's data; bubbles at z -1 of random size, none while more than 150 are held.
class MyLogic_1 : public Logic_3 {
    TOOL_RUNTIME_CLASS(MyLogic_1);
    void createBubbles(const engine::Vec2& point) override;

protected:
    PictureRule pictureRule() const override { return {false, true, false}; }
};

class Logic_1_ext : public Logic_3 {
    TOOL_RUNTIME_CLASS(Logic_1_ext);
    void createBubbles(const engine::Vec2& point) override;

protected:
    PictureRule pictureRule() const override { return {false, true, false}; }
};

/// Any sprite, unscaled; a bubble on every move over an opaque pixel, at z 10.
class MyLogic_5 : public Logic_3 {
    TOOL_RUNTIME_CLASS(MyLogic_5);
    void createBubbles(const engine::Vec2& point) override;

protected:
    PictureRule pictureRule() const override { return {false, false, false}; }
};

/// As MyLogic_5, at z -1.
class Logic_5_ext : public Logic_3 {
    TOOL_RUNTIME_CLASS(Logic_5_ext);
    void createBubbles(const engine::Vec2& point) override;

protected:
    PictureRule pictureRule() const override { return {false, false, false}; }
};

/// The popping share of the popping logics: the touch's last point and the check that pops the held
/// bubbles the path crosses.
class BubblePopper {
public:
    /// Pops per check at the most.
    static constexpr int kMostPops = 10;

    struct Settings {
        float interval; // seconds between checks while the finger is down
        float popTime;  // seconds a pop takes (shrinking to 0.1, then the bubble goes)
        int samples;    // points tried along the path per bubble
    };
    explicit BubblePopper(const Settings& settings) : settings_(settings) {}

    const Settings& settings() const { return settings_; }
    const engine::Vec2& lastPoint() const { return lastPoint_; }
    void setLastPoint(const engine::Vec2& point) { lastPoint_ = point; }

    /// Pops up to kMostPops of `results` that the path crosses, taking them out of the list; the count.
    int check(engine::Vector<engine::Node*>& results) const;
    /// True when one of the samples (t * p.x, t * p.x + p.y - p.x), t = k / samples, lies in the box from
    /// the node's anchor in world space, of its content size.
    bool isCrossRect(const engine::Node* node, const engine::Vec2& point) const;
    /// Appends every node of `nodes` not yet in `results`.
    static void addNodes(engine::Vector<engine::Node*>& results, const engine::Vector<engine::Node*>& nodes);
    /// Every node fades out in 0.3 s and leaves its parent; the list is emptied.
    static void fadeAway(engine::Vector<engine::Node*>& nodes);
    /// Key of the repeating check on the logic.
    static constexpr const char* kCheckKey = "logic_check_bubbles";

private:
    Settings settings_;
    engine::Vec2 lastPoint_;
};

/// The popping share of a logic: from touch down to touch end a check every interval pops the held bubbles
/// that the touch's path crosses. Bubbles reach the results only through addNode.
template <typename Base>
class BubblePopping : public Base {
public:
    void touchDown(const engine::Vec2& point) override {
        Base::touchDown(point);
        popper_.setLastPoint(point);
        this->scheduleForLogic([this](float dt) { checkBubbles(dt); }, popper_.settings().interval,
                               BubblePopper::kCheckKey);
    }
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override {
        Base::touchMove(previous, current);
        popper_.setLastPoint(current);
    }
    void touchEnd(const engine::Vec2& point) override {
        Base::touchEnd(point);
        this->unscheduleForLogic(BubblePopper::kCheckKey);
    }
    /// Every bubble fades out in 0.3 s and goes.
    void clearResults() override { BubblePopper::fadeAway(this->results_); }

    /// Appends every node not yet held.
    virtual void addNode(engine::Vector<engine::Node*>& nodes) { BubblePopper::addNodes(this->results_, nodes); }
    void checkBubbles(float) { popper_.check(this->results_); }
    void canCheckBubbles(float) { checkFlag_ = true; }
    bool isCrossRect(const engine::Node* node, const engine::Vec2& point) const {
        return popper_.isCrossRect(node, point);
    }

protected:
    explicit BubblePopping(const BubblePopper::Settings& settings) : popper_(settings) {}

    bool checkFlag_ = true; // nothing reads it
    BubblePopper popper_;
};

/// Pops its bubbles with a check every 0.3 s (20 samples, 0.3 s pops). No event is sent.
class Logic_4 : public BubblePopping<OperateLogic> {
    TOOL_RUNTIME_CLASS(Logic_4);
    Logic_4() : BubblePopping({0.3f, 0.3f, 20}) {}

protected:
    explicit Logic_4(const BubblePopper::Settings& settings) : BubblePopping(settings) {}
};

/// As Logic_4, checking every 0.1 s.
class MyLogic_e4 : public Logic_4 {
    TOOL_RUNTIME_CLASS(MyLogic_e4);
    MyLogic_e4() : Logic_4({0.1f, 0.3f, 20}) {}
};

/// Paints like Logic_2 and pops its bubbles with a check every 0.1 s (50 samples, 0.2 s pops).
class Logic_2_ext : public BubblePopping<Logic_2> {
    TOOL_RUNTIME_CLASS(Logic_2_ext);
    Logic_2_ext() : BubblePopping({0.1f, 0.2f, 50}) {}
};

/// As Logic_2_ext; addNode also empties the list it was given.
class MyLogic_2 : public BubblePopping<Logic_2> {
    TOOL_RUNTIME_CLASS(MyLogic_2);
    MyLogic_2() : BubblePopping({0.1f, 0.2f, 50}) {}
    void addNode(engine::Vector<engine::Node*>& nodes) override;
};

/// Registers every class of this file by its name.
void registerBubbleLogics();
