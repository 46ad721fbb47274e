/*
 * Builds a skeleton from registered data, poses its bones and draws what they display. init()
 * creates the bones and the animation; update() advances the animation. Bone transforms are worked
 * out lazily: while transformsDirty_ is set, the next draw or box query recomputes them in
 * updateBoneTransforms(). The bones are kept in bones_ with parents before children, an order that
 * the transform pass depends on.
 */
#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/BoneDisplayTarget.h"
#include "engine/armature/Skin.h"
#include "engine/core/Log.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
    auto* armature = new Armature();
    if (!armature->init(name)) {
        armature->release();
        return nullptr;
    }
    armature->autorelease();
    return armature;
}

Armature::~Armature() {
    // Bones may be held elsewhere and outlive the armature, so their back pointers are cleared.
    for (Bone* bone : bones_) bone->armature_ = nullptr;
    // Someone may still hold the animation; it must not reach back into a destroyed armature.
    if (animation_) animation_->detach();
}

bool Armature::init(const std::string& name) {
    ArmatureData* data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data) {
        ENGINE_LOG_WARN("armature", "no armature named %s is registered (add its file first)", name.c_str());
        return false;
    }
    if (!Node::init()) return false;
    data_ = data;
    setName(name);
    for (const BoneData& boneData : data->getBones()) {
        auto bone = adoptRef(new Bone());
        bone->init();
        bone->attach(this, &boneData);
        // The parent is looked up among the bones made so far, so the data must list it before its
        // children.
        if (!boneData.parentName.empty()) bone->setParentBone(boneDic_.at(boneData.parentName));
        bones_.pushBack(bone.get());
        boneDic_.insert(boneData.name, bone.get());
    }
    animation_ = adoptRef(new ArmatureAnimation(this));

    // The setup pose's box fixes the content size; the file's origin becomes the default anchor.
    transformsDirty_ = true;
    // The box must be stored before the anchor is set, because placeAnchor() reads it. For a box
    // at (-50, 0) of 100x200 the anchor becomes (0.5, 0), and placeAnchor() turns that into -50 +
    // 0.5 * 100 = 0, the file's origin. A box with an empty side gets the anchor (0, 0), which
    // avoids a division by zero.
    setupBox_ = getDisplayBox();
    Node::setContentSize(setupBox_.size);
    const Size& size = setupBox_.size;
    setAnchorPoint(size.width > 0.0f && size.height > 0.0f
                       ? Vec2(-setupBox_.origin.x / size.width, -setupBox_.origin.y / size.height)
                       : Vec2());
    return true;
}

void Armature::setAnchorPoint(const Vec2& anchor) {
    Node::setAnchorPoint(anchor);
    placeAnchor();
}

// The anchor point in points depends on the size, so it is placed again after each change.
void Armature::setContentSize(const Size& size) {
    Node::setContentSize(size);
    placeAnchor();
}

void Armature::placeAnchor() {
    // The node measures its anchor from its origin; ours is measured from the box, wherever it lies.
    anchorPointInPoints_ = Vec2(setupBox_.origin.x + anchorPoint_.x * contentSize_.width,
                                setupBox_.origin.y + anchorPoint_.y * contentSize_.height);
    markTransformDirty();
}

Bone* Armature::getBone(const std::string& name) const {
    return boneDic_.at(name);
}

// The first pass multiplies each bone's pose by its parent's finished matrix, and a root starts
// from the identity. Only then are the displays told, so a hook that reads another bone finds this
// frame's value. Skins are left out of the second pass.
void Armature::updateBoneTransforms() const {
    if (!transformsDirty_) return;
    // Cleared first: display hooks below may read bone transforms again.
    transformsDirty_ = false;
    for (Bone* bone : bones_) {
        const Mat4& parent = bone->parentBone_ ? bone->parentBone_->toArmature_ : Mat4::IDENTITY;
        bone->toArmature_ = parent * bone->getCurrentPose().toMat4();
    }
    for (Bone* bone : bones_) {
        Node* display = bone->getDisplayRenderNode();
        if (!display || dynamic_cast<Skin*>(display)) continue;
        if (auto* target = dynamic_cast<BoneDisplayTarget*>(display)) {
            target->applyBoneTransform(bone, bone->toArmature_);
        } else {
            display->setAdditionalTransform(bone->toArmature_);
        }
    }
}

void Armature::sortDrawOrder() {
    drawOrder_.assign(bones_.begin(), bones_.end());
    // The sort is stable, so bones with equal z-order keep their order from bones_ and do not swap
    // from frame to frame.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [](const Bone* a, const Bone* b) { return a->getBoneZOrder() < b->getBoneZOrder(); });
}

Rect Armature::getDisplayBox() const {
    updateBoneTransforms();
    Rect box;
    bool any = false;
    for (Bone* bone : bones_) {
        if (!bone->isVisible() || !bone->getDisplayRenderNode()) continue;
        Rect r = bone->getDisplayBoundingBox();
        // Boxes empty in both directions are left out, as their origin would stretch the union.
        // The first real box replaces the default one, which would otherwise pull in the point (0,
        // 0).
        if (r.size.width <= 0.0f && r.size.height <= 0.0f) continue;
        box = any ? box.unionWithRect(r) : r;
        any = true;
    }
    return box;
}

Rect Armature::getBoundingBox() const {
    return getNodeToParentAffineTransform().apply(getDisplayBox());
}

void Armature::update(float dt) {
    // The extra reference keeps the animation alive during its own update, even if a callback
    // replaces it or drops the armature's hold on it.
    RefPtr<ArmatureAnimation> animation = animation_;
    animation->update(dt);
}

void Armature::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    updateBoneTransforms();
    const float armatureOpacity = displayedOpacity_ / 255.0f;
    sortDrawOrder();
    for (Bone* bone : drawOrder_) {
        if (!bone->isVisible()) continue;
        Node* display = bone->getDisplayRenderNode();
        if (!display) continue;
        // Visiting may lead to the bone changing its display; this reference keeps the node alive
        // until the loop step ends.
        RefPtr<Node> keep(display);
        // The three opacities multiply: an armature at 128, a bone at 255 and a tween at 128 give
        // 64.25, which the added 0.5 rounds to 64.
        float opacity = armatureOpacity * bone->getOpacity() * (bone->getTweenOpacity() / 255.0f);
        display->updateDisplayedOpacity(static_cast<uint8_t>(opacity + 0.5f));
        const Color3B& own = bone->getColor();
        display->updateDisplayedColor(Color3B(static_cast<uint8_t>(displayedColor_.r * own.r / 255),
                                              static_cast<uint8_t>(displayedColor_.g * own.g / 255),
                                              static_cast<uint8_t>(displayedColor_.b * own.b / 255)));
        // Nodes that place themselves hear the bone's transform every frame.
        if (auto* target = dynamic_cast<BoneDisplayTarget*>(display))
            target->applyBoneTransform(bone, bone->toArmature_);
        display->visit(renderer, transform, flags);
    }
}

// Bones get the call after the node itself, and in onExit() before it. The loop runs over a copy,
// so a callback that adds or removes bones does not upset it, and the isRunning() test keeps a
// bone from entering twice.
void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    Vector<Bone*> bones(bones_);
    for (Bone* bone : bones) {
        if (!bone->isRunning()) bone->onEnter();
    }
}

void Armature::onExit() {
    Vector<Bone*> bones(bones_);
    for (Bone* bone : bones) {
        if (bone->isRunning()) bone->onExit();
    }
    Node::onExit();
}

void Armature::cleanup() {
    Node::cleanup();
    Vector<Bone*> bones(bones_);
    for (Bone* bone : bones) bone->cleanup();
}

} // namespace engine
