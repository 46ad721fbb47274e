#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

class SpriteFrame;

/// Frames to show one after another, each for `delayPerUnit` seconds, repeated `loops` times. Data only:
/// the action that plays it lives with the actions.
class Animation : public Ref {
public:
    /// Autoreleased animation; `loops` of 0 means forever to the action that plays it.
    static Animation* create(const Vector<SpriteFrame*>& frames = {}, float delayPerUnit = 0.0f,
                             unsigned int loops = 1);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    /// Adds a frame of the whole picture `file`; false (it logs) when the picture cannot be loaded.
    bool addSpriteFrameWithFile(const std::string& file);
    const Vector<SpriteFrame*>& getFrames() const { return frames_; }
    void setFrames(const Vector<SpriteFrame*>& frames) { frames_ = frames; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    /// Whether the sprite gets its original frame back when the animation ends.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    /// One loop's length in seconds.
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

    Animation* clone() const;

private:
    Animation() = default;

    Vector<SpriteFrame*> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
