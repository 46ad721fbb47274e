/*
 * Builds autoreleased animations from a list of sprite frames, a delay and a loop count.
 */
#include "engine/render/Animation.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Animation::~Animation() = default;

// The caller must retain the result to keep it beyond the current autorelease pool.
Animation* Animation::create(const Vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops) {
    auto* animation = new Animation();
    animation->frames_ = frames;
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    animation->autorelease();
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) { frames_.pushBack(frame); }

// When the image cannot be loaded the frame list stays as it was.
bool Animation::addSpriteFrameWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture);
    frames_.pushBack(frame);
    return true;
}

Animation* Animation::clone() const {
    Animation* copy = create(frames_, delayPerUnit_, loops_);
    // create() has no parameter for this flag, so it is carried over separately; the SpriteFrame
    // objects themselves are shared with the original.
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

} // namespace engine
