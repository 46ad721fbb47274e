#pragma once

// Reads the skeleton JSON format (docs/formats.md, "Skeleton files") into SkeletonData.

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonJsonReader {
public:
    /// Fills `data`; false with `error` set to the first fault. Attachments whose region the atlas lacks
    /// are kept without a picture, each logged once.
    static bool read(const std::string& text, const std::string& file, Atlas& atlas, float scale,
                     SkeletonData& data, std::string& error);

    // The reader's way into the data it fills.
    static std::vector<SkeletonBoneData>& bones(SkeletonData& data) { return data.bones_; }
    static std::vector<SlotData>& slots(SkeletonData& data) { return data.slots_; }
    static Vector<SkeletonSkin*>& skins(SkeletonData& data) { return data.skins_; }
    static void setDefaultSkin(SkeletonData& data, SkeletonSkin* skin) { data.defaultSkin_ = skin; }
    static std::vector<std::unique_ptr<SkeletonClip>>& animations(SkeletonData& data) {
        return data.animations_;
    }
};

} // namespace engine
