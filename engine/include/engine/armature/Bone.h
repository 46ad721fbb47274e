#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/armature/TransformData.h"
#include "engine/core/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature;
struct BoneData;
struct DisplayData;

/// One bone of an armature: a place in the bone tree, an animated pose and a list of displays, one of
/// which (or none) is shown.
///
/// A bone is a node outside the scene graph. Its own node values adjust the pose on top of the setup pose
/// and the movement: position adds to the bone's position, rotation (clockwise degrees) to both skews,
/// scale multiplies, opacity and colour multiply into the displays, visibility hides them; actions run on
/// it (a MoveBy moves the bone). Display nodes are held by the bone and drawn by the armature.
class Bone : public Node {
public:
    const BoneData* getBoneData() const { return data_; }
    Armature* getArmature() const { return armature_; }
    Bone* getParentBone() const { return parentBone_; }
    const std::vector<Bone*>& getChildBones() const { return childBones_; }

    // ---- pose ----
    /// The movement's current change from the setup pose (positions and skews add, scales multiply).
    const TransformData& getTweenData() const { return tween_; }
    void setTweenData(const TransformData& tween);
    uint8_t getTweenOpacity() const { return tweenOpacity_; }
    void setTweenOpacity(uint8_t opacity);
    /// The pose relative to the parent bone: setup, movement and the node's own adjustments together.
    TransformData getCurrentPose() const;
    /// From this bone's space to the armature's node space (the space the armature's children live in).
    const Mat4& getNodeToArmatureTransform() const;
    AffineTransform getNodeToArmatureAffineTransform() const {
        return getNodeToArmatureTransform().toAffine();
    }
    /// From this bone's space to world coordinates, through the armature.
    Mat4 getBoneToWorldTransform() const;
    /// Drawing order among the armature's bones: the file's z order, changed by the movement's keys.
    int getBoneZOrder() const { return zOrder_; }
    void setBoneZOrder(int z);

    // ---- displays ----
    /// Puts `display` at `index`, replacing what was there; an index out of range appends. Null is ignored.
    /// The current display stays current (a replaced current display is shown at once).
    void addDisplay(Node* display, int index);
    /// Makes the display `data` describes (a Skin of its picture, or an empty node) and adds it as above.
    void addDisplay(const DisplayData& data, int index);
    void removeDisplay(int index);
    /// Shows display `index`; -1 (or an index out of range) shows none. With `force`, the choice also
    /// stays when the movement's keys name another display, until the next call.
    void changeDisplayWithIndex(int index, bool force);
    /// Shows the display whose node name is `name` (displays made from the file are named after their
    /// picture); nothing happens when no display has that name.
    void changeDisplayWithName(const std::string& name, bool force);
    int getDisplayIndex() const { return displayIndex_; }
    std::size_t getDisplayCount() const { return displays_.size(); }
    Node* getDisplay(int index) const;
    /// The display shown now, or null.
    Node* getDisplayRenderNode() const;
    /// The current display's box in the armature's node space; empty without a display.
    Rect getDisplayBoundingBox() const;
    /// From the current display's own space to world coordinates (display nodes have no scene-graph parent,
    /// so their own world conversions stop at the armature's space).
    Mat4 getDisplayNodeToWorldTransform() const;
    /// Given to every display that is a sprite, now and when added.
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return blend_; }
    bool hasBlendFunc() const { return hasBlend_; }

    // ---- node adjustments reach the armature ----
    void setPosition(const Vec2& position) override;
    void setRotation(float degrees) override;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setVisible(bool visible) override;
    using Node::setPosition;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    /// Called by the animation: shows `index` unless the game forced a display.
    void changeDisplayFromMovement(int index);

protected:
    Bone() = default;
    ~Bone() override;

private:
    friend class Armature;
    void attach(Armature* armature, const BoneData* data);
    void setParentBone(Bone* parent);
    void markDirty();
    void displayEntering(Node* display);
    void displayLeaving(Node* display);
    /// Clears the bone of a skin no longer among this bone's displays.
    void forgetDisplay(Node* display);
    void applyBlend(Node* display) const;

    const BoneData* data_ = nullptr;
    Armature* armature_ = nullptr;
    Bone* parentBone_ = nullptr;
    std::vector<Bone*> childBones_;

    TransformData tween_;
    uint8_t tweenOpacity_ = 255;
    int zOrder_ = 0;
    mutable Mat4 toArmature_;

    Vector<Node*> displays_;
    int displayIndex_ = -1;
    bool displayForced_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool hasBlend_ = false;
};

} // namespace engine
