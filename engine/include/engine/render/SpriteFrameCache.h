#pragma once

#include <string>

#include "engine/core/Map.h"

namespace engine {

class SpriteFrame;

/// Sprite frames by name, shared by the whole game.
class SpriteFrameCache {
public:
    SpriteFrameCache() = default;
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    /// Stores `frame` under `name`, replacing what was there.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame under `name`, or null with one log line.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.contains(name); }
    void removeSpriteFrameByName(const std::string& name);
    /// Drops the frames nobody else holds a reference to.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    Map<std::string, SpriteFrame*> frames_;
};

} // namespace engine
