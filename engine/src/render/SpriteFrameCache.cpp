/*
 * Keeps sprite frames by name in one lazily created instance. Lookups return a borrowed pointer,
 * so a caller that keeps a frame must retain it before the entry is removed.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

SpriteFrameCache*& instanceSlot() {
    static SpriteFrameCache* instance = nullptr;
    return instance;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    SpriteFrameCache*& instance = instanceSlot();
    if (!instance) instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::destroyInstance() {
    SpriteFrameCache*& instance = instanceSlot();
    delete instance;
    // Clearing the shared slot lets a later getInstance() build a new, empty cache instead of
    // returning the deleted one.
    instance = nullptr;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) { frames_.insert(name, frame); }

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = frames_.at(name);
    if (!frame) ENGINE_LOG_WARN("sprite frame", "no sprite frame named %s", name.c_str());
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (const std::string& name : frames_.keys()) {
        // A count of 1 means the cache's own reference is the last one, so nobody else holds the
        // frame.
        if (frames_.at(name)->getReferenceCount() == 1) frames_.erase(name);
    }
}

void SpriteFrameCache::removeSpriteFrames() { frames_.clear(); }

} // namespace engine
