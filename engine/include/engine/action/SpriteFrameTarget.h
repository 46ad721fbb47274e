#pragma once

namespace engine {

class SpriteFrame;

/// A node that shows one sprite frame at a time (sprites); Animate acts on it.
class SpriteFrameTarget {
public:
    virtual ~SpriteFrameTarget() = default;
    virtual void setSpriteFrame(SpriteFrame* frame) = 0;
    /// The frame shown now, or null.
    virtual SpriteFrame* getSpriteFrame() const = 0;
};

} // namespace engine
