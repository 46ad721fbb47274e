#include "engine/armature/ArmatureDataManager.h"

#include "engine/armature/ArmatureData.h"

namespace engine {
namespace {
ArmatureDataManager* gInstance = nullptr;
}

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!gInstance) gInstance = new ArmatureDataManager();
    return gInstance;
}

void ArmatureDataManager::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    // The reader logs the one line naming the file.
    ArmatureData* data = ArmatureData::createFromFile(file);
    if (!data) return false;
    armatures_.insert(data->getName(), data);
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& file) {
    const std::string name = ArmatureData::nameForFile(file);
    ArmatureData* data = armatures_.at(name);
    // A later file of the same name replaced this one: leave that one registered.
    if (data && data->getFile() == file) armatures_.erase(name);
}

ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    return armatures_.at(name);
}

} // namespace engine
