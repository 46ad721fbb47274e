#include "engine/armature/Skin.h"

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

Skin* autoreleasedOrNull(Skin* skin, bool initialised) {
    if (!initialised) {
        skin->release();
        return nullptr;
    }
    skin->autorelease();
    return skin;
}

} // namespace

Skin* Skin::create() {
    auto* skin = new Skin();
    return autoreleasedOrNull(skin, skin->init());
}

Skin* Skin::create(const std::string& file) {
    // The cache logs the one line naming the file.
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    auto* skin = new Skin();
    Size size = texture->getContentSize();
    return autoreleasedOrNull(skin,
                              skin->initWithTexture(texture, Rect(0, 0, size.width, size.height), false));
}

Skin* Skin::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* skin = new Skin();
    return autoreleasedOrNull(skin, skin->initWithSpriteFrame(frame));
}

Skin* Skin::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Skin::setSkinData(const TransformData& data) {
    skinData_ = data;
    if (bone_ && bone_->getArmature()) bone_->getArmature()->markTransformsDirty();
}

const Mat4& Skin::getNodeToParentTransform() const {
    // The node's own transform pivots on the anchor; the skin data places the picture's centre, so take the
    // anchor shift out of the own part and put it last.
    const Mat4& own = Sprite::getNodeToParentTransform();
    const Vec2& anchor = anchorPointInPoints_;
    Mat4 bone = bone_ ? bone_->getNodeToArmatureTransform() : Mat4::IDENTITY;
    armatureTransform_ = own * Mat4::translation(anchor.x, anchor.y, 0.0f) * bone * skinData_.toMat4() *
                         Mat4::translation(-anchor.x, -anchor.y, 0.0f);
    return armatureTransform_;
}

} // namespace engine
