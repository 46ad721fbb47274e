#pragma once

#include <string>
#include <vector>

#include "engine/core/Map.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class ArmatureAnimation;
class ArmatureData;
class Bone;

/// An animated model of bones made from a registered armature file (see ArmatureDataManager).
///
/// The node's own coordinates are the file's: bone positions are points of the node, and children added to
/// the armature live in the same space. The content size is the box of the displays in the setup pose when
/// the armature was made, and the anchor point is a fraction of that box (it need not start at the origin):
/// the default anchor is the file's origin, so the armature's position is where the file's (0, 0) appears;
/// anchor (0.5, 0.5) puts the box's centre there. Displays are drawn in bone z order (file order among
/// equals) between the negative-z and the other children. Display nodes are not children: they enter and
/// leave the stage with the armature, so their actions run.
class Armature : public Node {
public:
    /// The armature registered as `name`; null with one log line when no file of that name is registered.
    static Armature* create(const std::string& name);
    /// Builds the bones of the armature registered as `name`; false with one log line when there is none.
    virtual bool init(const std::string& name);
    using Node::init;

    ArmatureData* getArmatureData() const { return data_.get(); }
    ArmatureAnimation* getAnimation() const { return animation_.get(); }

    /// The bone `name`, or null.
    Bone* getBone(const std::string& name) const;
    const Map<std::string, Bone*>& getBoneDic() const { return boneDic_; }
    /// All bones, parents before children, in file order otherwise.
    const Vector<Bone*>& getBones() const { return bones_; }

    /// The setup pose's box of displays, in the node's own coordinates.
    const Rect& getSetupBox() const { return setupBox_; }
    /// The box of the displays shown now, in the node's own coordinates; empty when none shows.
    Rect getDisplayBox() const;
    /// The box of the displays shown now, in the parent's coordinates.
    Rect getBoundingBox() const override;
    /// A fraction of the setup box, which may lie anywhere around the node's origin.
    void setAnchorPoint(const Vec2& anchor) override;
    void setContentSize(const Size& size) override;

    /// Advances the animation; called every frame while on stage.
    void update(float dt) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    /// Bone transforms are recomputed before they are next read; bones and displays call it.
    void markTransformsDirty() { transformsDirty_ = true; }
    /// Recomputes the bone transforms and display placements when something changed.
    void updateBoneTransforms() const;

protected:
    Armature() = default;
    ~Armature() override;

private:
    friend class Bone;
    void sortDrawOrder();
    void placeAnchor();

    RefPtr<ArmatureData> data_;
    RefPtr<ArmatureAnimation> animation_;
    Vector<Bone*> bones_;
    Map<std::string, Bone*> boneDic_;
    Rect setupBox_;
    // Reused every frame.
    std::vector<Bone*> drawOrder_;
    mutable bool transformsDirty_ = true;
};

} // namespace engine
