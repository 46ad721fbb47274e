#pragma once

#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/core/Map.h"

namespace engine {

/// The armature files the game has registered, by armature name (the file name without extension).
class ArmatureDataManager {
public:
    ArmatureDataManager() = default;
    ArmatureDataManager(const ArmatureDataManager&) = delete;
    ArmatureDataManager& operator=(const ArmatureDataManager&) = delete;

    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    /// Reads `file` and registers it under its armature name, replacing an earlier file of that name. False
    /// with one log line naming the file when it cannot be read; what was registered stays.
    bool addArmatureFileInfo(const std::string& file);
    /// Forgets the armature registered from `file`; armatures already made keep their data.
    void removeArmatureFileInfo(const std::string& file);
    /// The data registered under `name`, or null.
    ArmatureData* getArmatureData(const std::string& name) const;
    std::size_t getArmatureDataCount() const { return armatures_.size(); }
    void removeAll() { armatures_.clear(); }

private:
    Map<std::string, ArmatureData*> armatures_;
};

} // namespace engine
