/*
 * Plays skeletal animations as a scene node. Creation loads the atlas, then the skeleton data that
 * refers to it, and builds a Skeleton for the pose and an AnimationState for the playback. Each
 * update advances the state, lets it write into the skeleton and then recomputes the bones' world
 * transforms; draw() reads that result and sends one triangle command per visible slot. Most other
 * methods pass straight through to the skeleton or the state without null checks, so they rely on
 * a successful initWithFiles(). State events come back through one listener and are handed on to
 * the node's own callbacks.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

// draw() takes this for additive slots whose texture colours are already multiplied by alpha, in
// place of BlendFunc::ADDITIVE.
constexpr BlendFunc kAdditivePremultiplied{1, 1};

uint8_t toByte(float v) {
    // Clamping comes first because an out-of-range float must not reach the cast; adding 0.5
    // rounds to nearest, so 0.5 becomes 128.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color4B vertexColor(const Color4F& c, bool premultiplied) {
    if (!premultiplied) return Color4B(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
    // Colour must carry alpha in the same way as the texture does. (1, 0.5, 0, 0.5) becomes (128,
    // 64, 0, 128) here and (255, 128, 0, 128) above.
    return Color4B(toByte(c.r * c.a), toByte(c.g * c.a), toByte(c.b * c.a), toByte(c.a));
}

Color4F multiply(const Color4F& a, const Color4F& b) {
    return Color4F(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

} // namespace

SkeletonAnimation* SkeletonAnimation::create(const std::string& jsonFile, const std::string& atlasFile,
                                             float scale) {
    auto* node = new SkeletonAnimation();
    if (!node->initWithFiles(jsonFile, atlasFile, scale)) {
        // The node has not been given to the autorelease pool yet, so its reference is dropped by
        // hand.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

// state_ is still null when initWithFiles() stopped early, hence the check.
SkeletonAnimation::~SkeletonAnimation() {
    // The state may outlive the node in someone else's hands; its listener points at this node.
    if (state_) state_->setListener(nullptr);
}

bool SkeletonAnimation::initWithFiles(const std::string& jsonFile, const std::string& atlasFile,
                                      float scale) {
    if (!Node::init()) return false;
    // Both readers log the one line naming their file.
    Atlas* atlas = Atlas::createFromFile(atlasFile);
    if (!atlas) return false;
    SkeletonData* data = SkeletonData::createFromFile(jsonFile, atlas, scale);
    if (!data) return false;
    // The skeleton and the state are built from the same data, so bones, slots and clips match
    // between them.
    skeleton_ = Skeleton::create(data);
    state_ = AnimationState::create(data);
    // The lambda holds a bare this, which is why the destructor takes the listener off again.
    state_->setListener([this](int track, SkeletonEventType type, TrackEntry*, int loops) {
        onStateEvent(track, type, loops);
    });
    return true;
}

Atlas* SkeletonAnimation::getAtlas() const {
    return skeleton_->getData()->getAtlas();
}

// ---- playback ----

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    return state_->setAnimation(trackIndex, name, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    return state_->addAnimation(trackIndex, name, loop, delay);
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    return state_->getCurrent(trackIndex);
}

void SkeletonAnimation::clearTracks() {
    state_->clearTracks();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    state_->clearTrack(trackIndex);
}

void SkeletonAnimation::setTimeScale(float scale) {
    state_->setTimeScale(scale);
}

float SkeletonAnimation::getTimeScale() const {
    return state_->getTimeScale();
}

// Unset callbacks are skipped. Only Complete passes on the loop count.
void SkeletonAnimation::onStateEvent(int track, SkeletonEventType type, int loops) {
    switch (type) {
        case SkeletonEventType::Start:
            if (startListener_) startListener_(track);
            break;
        case SkeletonEventType::End:
            if (endListener_) endListener_(track);
            break;
        case SkeletonEventType::Complete:
            if (completeListener_) completeListener_(track, loops);
            break;
    }
}

// ---- pose ----

void SkeletonAnimation::setToSetupPose() {
    skeleton_->setToSetupPose();
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose() {
    skeleton_->setBonesToSetupPose();
    // Resetting bones changes local values only; without this call, drawing and bounds would use
    // the old world transforms until the next update().
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    // Slots hold colour and attachment, not bone transforms, so no world update is needed.
    skeleton_->setSlotsToSetupPose();
}

SkeletonBone* SkeletonAnimation::findBone(const std::string& name) const {
    return skeleton_->findBone(name);
}

Slot* SkeletonAnimation::findSlot(const std::string& name) const {
    return skeleton_->findSlot(name);
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    return skeleton_->setSkin(name);
}

Attachment* SkeletonAnimation::getAttachment(const std::string& slotName,
                                             const std::string& attachmentName) const {
    return skeleton_->getAttachment(slotName, attachmentName);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    return skeleton_->setAttachment(slotName, attachmentName);
}

// Null means an unknown slot. The corners are filled by draw() and are in the parent's space;
// check recorded, as a slot that has not yet drawn a region has none.
const SlotCorners* SkeletonAnimation::getSlotCorners(const std::string& slotName) const {
    Slot* slot = skeleton_->findSlot(slotName);
    return slot ? &slot->corners : nullptr;
}

Rect SkeletonAnimation::getBoundingBox() const {
    Rect bounds = skeleton_->getBounds();
    // Falls back to the node's own box when the skeleton shows nothing. Bounds flat in one
    // direction only are still used.
    if (bounds.size.width <= 0.0f && bounds.size.height <= 0.0f) return Node::getBoundingBox();
    return getNodeToParentAffineTransform().apply(bounds);
}

// ---- frame ----

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    // A listener called from the state may drop the last outside reference to this node; self
    // keeps it alive until the function ends.
    RefPtr<SkeletonAnimation> self(this);
    state_->update(dt);
    // The order matters: advance time, write the pose, then derive the world transforms. Local
    // bone changes made by hand before this can be overwritten by the animation.
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!programState_)
        programState_ = GLProgramState::getOrCreateWithGLProgramName(kShader_PositionTextureColor);
    // With corners in the order BL, TL, TR, BR this makes two triangles that share the BL to TR
    // diagonal.
    static const uint16_t kQuadIndices[6] = {0, 1, 2, 2, 3, 0};
    const Mat4& toParent = getNodeToParentTransform();
    const Color4F nodeColor(displayedColor_, displayedOpacity_ / 255.0f);
    const Color4F skeletonColor = multiply(skeleton_->color, nodeColor);

    for (Slot* slot : skeleton_->getDrawOrder()) {
        Attachment* attachment = slot->getAttachment();
        if (!attachment) continue;
        AtlasRegion* region = nullptr;
        Color4F color;
        std::size_t vertexCount = 0;
        const uint16_t* indices = nullptr;
        std::size_t indexCount = 0;

        if (attachment->getType() == AttachmentType::Region) {
            auto* r = static_cast<RegionAttachment*>(attachment);
            world_.resize(8);
            r->computeWorldVertices(slot->getBone(), world_.data());
            SlotCorners& corners = slot->corners;
            // Corners are recorded before the texture and alpha checks below, so a fully
            // transparent region still updates them. A slot that is empty or shows a mesh keeps
            // its last ones.
            corners.bl = toParent.transformPoint(Vec2(world_[0], world_[1]));
            corners.tl = toParent.transformPoint(Vec2(world_[2], world_[3]));
            corners.tr = toParent.transformPoint(Vec2(world_[4], world_[5]));
            corners.br = toParent.transformPoint(Vec2(world_[6], world_[7]));
            corners.recorded = true;
            region = r->rendererObject;
            color = r->color;
            vertexCount = 4;
            vertices_.resize(4);
            // A flipped slot swaps the picture's top and bottom rows: BL <-> TL and BR <-> TR.
            static const int kFlipped[4] = {1, 0, 3, 2};
            for (int i = 0; i < 4; ++i) {
                // Only the UVs are swapped; the positions stay, so the recorded corners do not
                // depend on the flip. Swapping whole corners also works for turned regions.
                const int uv = slot->flipY ? kFlipped[i] : i;
                vertices_[static_cast<std::size_t>(i)].u = r->uvs[uv * 2];
                vertices_[static_cast<std::size_t>(i)].v = r->uvs[uv * 2 + 1];
            }
            indices = kQuadIndices;
            indexCount = 6;
        } else if (attachment->getType() == AttachmentType::Mesh) {
            auto* m = static_cast<MeshAttachment*>(attachment);
            vertexCount = m->getVertexCount();
            // The UV loop below reads two values per vertex, so a mesh whose uvs are missing or
            // too short is skipped.
            if (vertexCount == 0 || m->uvs.size() < vertexCount * 2) continue;
            world_.resize(vertexCount * 2);
            m->computeWorldVertices(*skeleton_, *slot, world_.data());
            region = m->rendererObject;
            color = m->color;
            vertices_.resize(vertexCount);
            for (std::size_t i = 0; i < vertexCount; ++i) {
                float u = m->uvs[2 * i], v = m->uvs[2 * i + 1];
                if (slot->flipY) {
                    // Mirrors within the region's box. In a turned region the picture's vertical
                    // runs along u, so u is the one to mirror: with regionU 0.2 and regionU2 0.6,
                    // 0.3 becomes 0.5.
                    if (m->regionRotate)
                        u = m->regionU + m->regionU2 - u;
                    else
                        v = m->regionV + m->regionV2 - v;
                }
                vertices_[i].u = u;
                vertices_[i].v = v;
            }
            indices = m->triangles.data();
            indexCount = m->triangles.size();
        } else {
            continue;
        }

        Texture2D* texture = region && region->page ? region->page->getTexture() : nullptr;
        if (!texture || indexCount == 0) continue;
        // Skeleton, node, slot and attachment colours multiply together, so zero alpha in one of
        // them hides the slot.
        const Color4F tint = multiply(multiply(skeletonColor, slot->color), color);
        if (tint.a <= 0.0f) continue;
        const bool premultiplied = texture->hasPremultipliedAlpha();
        const Color4B vertexTint = vertexColor(tint, premultiplied);
        for (std::size_t i = 0; i < vertexCount; ++i) {
            Vertex& vertex = vertices_[i];
            // World positions are relative to the node up to here; transform carries them into the
            // space the renderer is given.
            const Vec2 p = transform.transformPoint(Vec2(world_[2 * i], world_[2 * i + 1]));
            vertex.x = p.x;
            vertex.y = p.y;
            vertex.z = 0.0f;
            vertex.color = vertexTint;
        }
        BlendFunc blend = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
        // Additive slots replace the normal blend, again matched to whether the texture is
        // premultiplied.
        if (slot->getData().additive) blend = premultiplied ? kAdditivePremultiplied : BlendFunc::ADDITIVE;
        renderer->addCommand(TrianglesCommand(globalZOrder_, texture->getName(), programState_.get(), blend,
                                              vertices_.data(), vertexCount, indices, indexCount));
    }
}

} // namespace engine
