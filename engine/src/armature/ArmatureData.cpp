/*
 * Builds the shared description of an armature from a JSON file: it resolves the path, lets the
 * reader fill a new object, and stamps it with name, file and folder only when reading succeeded.
 * The lookups scan the lists in file order.
 */
#include "engine/armature/ArmatureData.h"

#include "ArmatureFileReader.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

std::string ArmatureData::nameForFile(const std::string& file) {
    std::size_t slash = file.find_last_of('/');
    // "ui/knight.v2.json" gives "knight.v2". A dot before the last slash belongs to a folder, so
    // "a.b/knight" gives "knight".
    std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = file.find_last_of('.');
    std::size_t end = (dot == std::string::npos || dot < begin) ? file.size() : dot;
    return file.substr(begin, end - begin);
}

ArmatureData* ArmatureData::createFromFile(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(file);
    if (fullPath.empty()) {
        ENGINE_LOG_WARN("armature", "armature file not found: %s", file.c_str());
        return nullptr;
    }
    std::string text = files->getStringFromFile(fullPath);
    std::size_t slash = fullPath.find_last_of('/');
    // The trailing slash stays, so a picture name can be appended directly.
    std::string folder = slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1);
    return createFromText(text, file, folder);
}

ArmatureData* ArmatureData::createFromText(const std::string& text, const std::string& file,
                                           const std::string& folder) {
    auto* data = new ArmatureData();
    std::string error;
    if (!ArmatureFileReader::read(text, *data, error)) {
        ENGINE_LOG_WARN("armature", "armature file broken: %s: %s", file.c_str(), error.c_str());
        data->release();
        return nullptr;
    }
    data->name_ = nameForFile(file);
    data->file_ = file;
    data->folder_ = folder;
    // The caller must retain the result to keep it; a failed read releases the object above
    // instead.
    data->autorelease();
    return data;
}

// The pointer leads into bones_, so it is valid only while that list stands unchanged.
const BoneData* ArmatureData::findBone(const std::string& name) const {
    for (const BoneData& bone : bones_) {
        if (bone.name == name) return &bone;
    }
    return nullptr;
}

const MovementData* ArmatureData::findMovement(const std::string& name) const {
    for (const MovementData& movement : movements_) {
        if (movement.name == name) return &movement;
    }
    return nullptr;
}

} // namespace engine
