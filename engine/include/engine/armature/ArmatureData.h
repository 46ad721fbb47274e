#pragma once

#include <string>
#include <vector>

#include "engine/armature/BoneData.h"
#include "engine/armature/MovementData.h"
#include "engine/core/Ref.h"

namespace engine {

/// The contents of one armature file (.ExportJson): bones, their displays and the movements. Shared by the
/// armatures made from it, which keep it alive while they exist.
class ArmatureData : public Ref {
public:
    /// Reads `file` (a search-path name or a full path); null with one log line naming the file when it is
    /// missing or not a valid armature file.
    static ArmatureData* createFromFile(const std::string& file);
    /// Reads armature JSON text; `file` names it in log lines, `folder` is where its pictures are looked for.
    static ArmatureData* createFromText(const std::string& text, const std::string& file,
                                        const std::string& folder);

    /// The file name without folder and extension.
    const std::string& getName() const { return name_; }
    /// The file as given.
    const std::string& getFile() const { return file_; }
    /// Where pictures named by displays are looked for first; ends with '/' unless empty.
    const std::string& getFolder() const { return folder_; }
    float getFrameRate() const { return frameRate_; }

    /// In file order; a parent always comes before its children.
    const std::vector<BoneData>& getBones() const { return bones_; }
    const BoneData* findBone(const std::string& name) const;
    const std::vector<MovementData>& getMovements() const { return movements_; }
    const MovementData* findMovement(const std::string& name) const;

    /// The armature name for a file path: the part after the last '/' and before the last '.'.
    static std::string nameForFile(const std::string& file);

private:
    ArmatureData() = default;
    friend class ArmatureFileReader;

    std::string name_;
    std::string file_;
    std::string folder_;
    float frameRate_ = 24.0f;
    std::vector<BoneData> bones_;
    std::vector<MovementData> movements_;
};

} // namespace engine
