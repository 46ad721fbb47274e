#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Animation;
class SpriteFrame;
class SpriteFrameTarget;

/// Plays an Animation on a SpriteFrameTarget: the frames in equal slices of each loop, all the loops in
/// its duration. An animation of 0 loops plays forever (alone it is never done; inside a sequence it
/// plays one loop). When it ends or is stopped and the animation asks for it, the target gets back the
/// frame it showed before. Other targets get one log line when it starts and are left alone.
class Animate : public ActionInterval {
public:
    /// Null (and one log line) when `animation` is null or has no frames. Keeps a reference to it.
    static Animate* create(Animation* animation);
    ~Animate() override;

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float time) override;
    Animate* clone() const override;
    /// The frames in reverse order.
    Animate* reverse() const override;

    Animation* getAnimation() const { return animation_.get(); }

private:
    Animate() = default;
    bool playsForever() const;

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    SpriteFrameTarget* frameTarget_ = nullptr;
    long shownIndex_ = -1;
};

} // namespace engine
