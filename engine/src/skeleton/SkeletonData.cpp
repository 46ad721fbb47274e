/*
 * Loads the skeleton description and answers lookups by name. createFromFile() finds and reads the
 * file, then createFromText() has the JSON reader fill a new object, which is returned only if the
 * whole read succeeds. The index lookups return positions in the data's lists, and Skeleton uses
 * the same positions for its own bones and slots.
 */
#include "engine/skeleton/SkeletonData.h"

#include "SkeletonJsonReader.h"
#include "Timeline.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

SkeletonData::~SkeletonData() = default;

SkeletonData* SkeletonData::createFromFile(const std::string& file, Atlas* atlas, float scale) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    if (fullPath.empty()) {
        ENGINE_LOG_WARN("skeleton", "skeleton file not found: %s", file.c_str());
        return nullptr;
    }
    return createFromText(FileUtils::getInstance()->getStringFromFile(fullPath), file, atlas, scale);
}

SkeletonData* SkeletonData::createFromText(const std::string& text, const std::string& file, Atlas* atlas,
                                           float scale) {
    // The reader takes the atlas by reference, so null has to be turned away before the call.
    if (!atlas) {
        ENGINE_LOG_WARN("skeleton", "skeleton file %s needs an atlas", file.c_str());
        return nullptr;
    }
    auto* data = new SkeletonData();
    data->file_ = file;
    data->atlas_ = atlas;
    std::string error;
    if (!SkeletonJsonReader::read(text, file, *atlas, scale, *data, error)) {
        ENGINE_LOG_WARN("skeleton", "skeleton file broken: %s: %s", file.c_str(), error.c_str());
        // A failed read may leave the object half filled, so it is released and the caller gets
        // null.
        data->release();
        return nullptr;
    }
    data->autorelease();
    return data;
}

const SkeletonBoneData* SkeletonData::findBone(const std::string& name) const {
    int index = findBoneIndex(name);
    return index < 0 ? nullptr : &bones_[static_cast<std::size_t>(index)];
}

// Scans in order, so the first of two equal names wins; -1 means not found. The cost grows with
// the list, so keep the result for repeated use.
int SkeletonData::findBoneIndex(const std::string& name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const SlotData* SkeletonData::findSlot(const std::string& name) const {
    int index = findSlotIndex(name);
    return index < 0 ? nullptr : &slots_[static_cast<std::size_t>(index)];
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Names must match exactly; null means there is no such skin, which Skeleton::setSkin() reports as
// false.
SkeletonSkin* SkeletonData::findSkin(const std::string& name) const {
    for (SkeletonSkin* skin : skins_) {
        if (skin->getName() == name) return skin;
    }
    return nullptr;
}

const SkeletonClip* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& animation : animations_) {
        if (animation->getName() == name) return animation.get();
    }
    return nullptr;
}

} // namespace engine
