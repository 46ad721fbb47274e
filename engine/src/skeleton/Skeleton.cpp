// The running pose: bones, slots and the skeleton that holds them.
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonBoneData.h"
#include "engine/skeleton/SkeletonSkin.h"
#include "engine/skeleton/SlotData.h"

namespace engine {
namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}

// ---- bone ----

SkeletonBone::SkeletonBone(const SkeletonBoneData& data, SkeletonBone* parent)
    : data_(data), parent_(parent) {
    setToSetupPose();
}

// Resets only the local values. The world matrix stays as it was until updateWorldTransform()
// runs.
void SkeletonBone::setToSetupPose() {
    x = data_.x;
    y = data_.y;
    rotation = data_.rotation;
    scaleX = data_.scaleX;
    scaleY = data_.scaleY;
}

// Builds the local matrix and multiplies the parent's world matrix in front of it. The parent's
// result is read as it stands, so the parent must be updated first in the same pass.
void SkeletonBone::updateWorldTransform(float skeletonX, float skeletonY) {
    const float radians = rotation * kDegreesToRadians;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // The columns are the bone's axes: (la, lc) is x and (lb, ld) is y. Rotation 90 with scaleX 2
    // gives la near 0 and lc = 2, an x axis pointing along the parent's y at double length.
    const float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
    if (!parent_) {
        a = la;
        b = lb;
        c = lc;
        d = ld;
        // The skeleton's position is added only at a bone without a parent; children receive it
        // through the parent's worldX and worldY. Adding it again there would count it twice.
        worldX = x + skeletonX;
        worldY = y + skeletonY;
        return;
    }
    const SkeletonBone& p = *parent_;
    a = p.a * la + p.b * lc;
    b = p.a * lb + p.b * ld;
    c = p.c * la + p.d * lc;
    d = p.c * lb + p.d * ld;
    worldX = p.a * x + p.b * y + p.worldX;
    worldY = p.c * x + p.d * y + p.worldY;
}

float SkeletonBone::getWorldRotation() const {
    // The angle of the world x axis (a, c), between -180 and 180 degrees, as of the last
    // updateWorldTransform().
    return std::atan2(c, a) / kDegreesToRadians;
}

// ---- slot ----

Slot::Slot(const SlotData& data, SkeletonBone& bone) : color(data.color), data_(data), bone_(bone) {}

int Slot::getIndex() const {
    return data_.index;
}

// A null attachment leaves the slot empty. flipY and corners are not reset here.
void Slot::setToSetupPose(Attachment* setupAttachment) {
    color = data_.color;
    attachment_ = setupAttachment;
}

// ---- skin ----

SkeletonSkin* SkeletonSkin::create(const std::string& name) {
    auto* skin = new SkeletonSkin(name);
    skin->autorelease();
    return skin;
}

void SkeletonSkin::addAttachment(int slotIndex, const std::string& name, Attachment* attachment) {
    if (!attachment) return;
    // A second attachment under the same slot and name replaces the first.
    attachments_[{slotIndex, name}] = attachment;
}

Attachment* SkeletonSkin::getAttachment(int slotIndex, const std::string& name) const {
    auto it = attachments_.find({slotIndex, name});
    return it == attachments_.end() ? nullptr : it->second.get();
}

// ---- skeleton ----

Skeleton* Skeleton::create(SkeletonData* data) {
    if (!data) return nullptr;
    auto* skeleton = new Skeleton();
    skeleton->data_ = data;
    for (const SkeletonBoneData& boneData : data->getBones()) {
        // bones_ holds just the bones built so far, so a parent has to come earlier in the data
        // than its children. A negative index marks a root.
        SkeletonBone* parent = boneData.parent >= 0
                                   ? skeleton->bones_[static_cast<std::size_t>(boneData.parent)].get()
                                   : nullptr;
        skeleton->bones_.push_back(std::make_unique<SkeletonBone>(boneData, parent));
    }
    for (const SlotData& slotData : data->getSlots()) {
        auto slot =
            std::make_unique<Slot>(slotData, *skeleton->bones_[static_cast<std::size_t>(slotData.bone)]);
        skeleton->drawOrder_.push_back(slot.get());
        skeleton->slots_.push_back(std::move(slot));
    }
    // The pose has to be set before the world transforms are computed from it; after both, the new
    // skeleton can be measured or drawn at once.
    skeleton->setToSetupPose();
    skeleton->updateWorldTransform();
    skeleton->autorelease();
    return skeleton;
}

void Skeleton::updateWorldTransform() {
    // Going front to back updates parents before children, because create() keeps the data's
    // order.
    for (auto& bone : bones_) bone->updateWorldTransform(x, y);
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& bone : bones_) bone->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    // Draw order goes back to slot order as well, so a reordering made since then is undone.
    drawOrder_.clear();
    for (auto& slot : slots_) {
        drawOrder_.push_back(slot.get());
        const std::string& name = slot->getData().attachmentName;
        // The lookup goes through the current skin first, so the same setup name can yield
        // different attachments under different skins. A name found nowhere empties the slot.
        slot->setToSetupPose(name.empty() ? nullptr : getAttachment(slot->getIndex(), name));
    }
}

SkeletonBone* Skeleton::findBone(const std::string& name) const {
    // An index from the data also fits bones_, since create() adds one bone per data entry in the
    // same order. Slots work the same way.
    int index = findBoneIndex(name);
    return index < 0 ? nullptr : bones_[static_cast<std::size_t>(index)].get();
}

int Skeleton::findBoneIndex(const std::string& name) const {
    return data_->findBoneIndex(name);
}

Slot* Skeleton::findSlot(const std::string& name) const {
    int index = findSlotIndex(name);
    return index < 0 ? nullptr : slots_[static_cast<std::size_t>(index)].get();
}

int Skeleton::findSlotIndex(const std::string& name) const {
    return data_->findSlotIndex(name);
}

// An unknown name returns false and leaves the current skin in place.
bool Skeleton::setSkin(const std::string& name) {
    SkeletonSkin* skin = data_->findSkin(name);
    if (!skin) return false;
    setSkin(skin);
    return true;
}

// Swaps each shown attachment for the new skin's one of the same slot and name. Where the new skin
// has none, the old attachment stays visible. A null skin only clears skin_, without touching the
// slots.
void Skeleton::setSkin(SkeletonSkin* skin) {
    if (skin && skin_ != skin) {
        for (auto& slot : slots_) {
            Attachment* shown = slot->getAttachment();
            if (!shown) continue;
            if (Attachment* replacement = skin->getAttachment(slot->getIndex(), shown->getName())) {
                slot->setAttachment(replacement);
            }
        }
    }
    skin_ = skin;
}

// The current skin wins and the default skin fills the gaps, so a skin needs to hold only what
// differs from the default.
Attachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
    if (skin_) {
        if (Attachment* attachment = skin_->getAttachment(slotIndex, name)) return attachment;
    }
    SkeletonSkin* fallback = data_->getDefaultSkin();
    return fallback ? fallback->getAttachment(slotIndex, name) : nullptr;
}

Attachment* Skeleton::getAttachment(const std::string& slotName, const std::string& name) const {
    int index = findSlotIndex(slotName);
    return index < 0 ? nullptr : getAttachment(index, name);
}

// An empty name hides the slot and counts as success. An unknown slot or attachment returns false
// and changes nothing.
bool Skeleton::setAttachment(const std::string& slotName, const std::string& name) {
    Slot* slot = findSlot(slotName);
    if (!slot) return false;
    if (name.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    Attachment* attachment = getAttachment(slot->getIndex(), name);
    if (!attachment) return false;
    slot->setAttachment(attachment);
    return true;
}

Rect Skeleton::getBounds() const {
    // The limits start inside out, so the first point replaces all four. If no point arrives, minX
    // stays above maxX and the result is an empty Rect.
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    std::vector<float> world;
    auto take = [&](const float* v, std::size_t count) {
        for (std::size_t i = 0; i + 1 < count; i += 2) {
            minX = std::min(minX, v[i]);
            maxX = std::max(maxX, v[i]);
            minY = std::min(minY, v[i + 1]);
            maxY = std::max(maxY, v[i + 1]);
        }
    };
    // Only regions and meshes add to the bounds; other attachment types are passed over. Positions
    // come from the last updateWorldTransform().
    for (const Slot* slot : drawOrder_) {
        Attachment* attachment = slot->getAttachment();
        // A slot hidden through its alpha shows nothing.
        if (!attachment || slot->color.a <= 0.0f) continue;
        if (attachment->getType() == AttachmentType::Region) {
            float corners[8];
            static_cast<RegionAttachment*>(attachment)->computeWorldVertices(slot->getBone(), corners);
            take(corners, 8);
        } else if (attachment->getType() == AttachmentType::Mesh) {
            auto* mesh = static_cast<MeshAttachment*>(attachment);
            world.resize(mesh->getVertexCount() * 2);
            mesh->computeWorldVertices(*this, *slot, world.data());
            take(world.data(), world.size());
        }
    }
    if (minX > maxX) return Rect();
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace engine
