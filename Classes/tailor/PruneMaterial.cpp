/*
 * Builds a fabric from up to four quarter pictures, each placed twice under a clip cut by the same
 * outline. The inverted clips in pieces_ show what lies outside the outline, the plain ones in
 * kept_ what lies inside, and partLeaves moves only the first kind. Colour and outline file are
 * read while the quarters are built, so setting them later leaves clips already made as they are.
 */
#include "tailor/PruneMaterial.h"

#include "engine/action/MoveBy.h"
#include "engine/core/Log.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "tailor/StepSprites.h"

namespace {

constexpr const char* kTag = "PruneMaterial";

// Each quarter's clip hangs on the middle of the screen by the corner that touches it.
const engine::Vec2 kQuarterAnchors[PruneMaterial::kMaxQuarters] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};

// With y growing upwards, quarter 0 gives (-1, 1) and quarter 3 gives (1, -1).
engine::Vec2 leaveDirection(int quarter) {
    const float dx = (quarter == 0 || quarter == 2) ? -1.0f : 1.0f;
    const float dy = (quarter == 2 || quarter == 3) ? -1.0f : 1.0f;
    return engine::Vec2(dx, dy);
}

} // namespace

PruneMaterial* PruneMaterial::createWithStencilFiles(const std::string& stencil, const std::vector<std::string>& quarters,
                                                     const engine::Color3B& color) {
    auto* layer = new PruneMaterial();
    if (!layer->initWithStencilFiles(stencil, quarters, color)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool PruneMaterial::initWithStencilFiles(const std::string& stencil, const std::vector<std::string>& quarters,
                                         const engine::Color3B& color) {
    if (!engine::Layer::init()) return false;
    if (quarters.size() > static_cast<std::size_t>(kMaxQuarters)) {
        // There is a corner for each of four quarters and no fifth one to send an offcut to.
        ENGINE_LOG_WARN(kTag, "%zu fabric quarters for the outline %s; at most %d fit", quarters.size(),
                        stencil.c_str(), kMaxQuarters);
        return false;
    }
    setMaterialColor(color);
    setTailorFile(stencil);
    // The offcuts first, so the kept parts above them are drawn last.
    for (std::size_t k = 0; k < quarters.size(); ++k) pieces_.push_back(addQuarter(quarters[k], static_cast<int>(k), true));
    for (std::size_t k = 0; k < quarters.size(); ++k) kept_.push_back(addQuarter(quarters[k], static_cast<int>(k), false));
    return true;
}

engine::ClippingNode* PruneMaterial::addQuarter(const std::string& picture, int quarter, bool inverted) {
    engine::Sprite* sprite = stepsprites::spriteOrEmpty(picture);
    engine::ClippingNode* clip = engine::ClippingNode::create();
    clip->setInverted(inverted);
    // At threshold 0 any outline pixel that is not fully transparent counts as inside.
    clip->setAlphaThreshold(0.0f);
    const engine::Size size = sprite->getContentSize();
    clip->setContentSize(size);
    // Anchor (1, 0) pins quarter 0 by its lower-right corner, so the picture lies up and to the
    // left of the centre. Size and anchor must both be set before setStencil, which reads them.
    clip->setAnchorPoint(kQuarterAnchors[quarter]);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    clip->setPosition(visible.width / 2, visible.height / 2);
    addChild(clip);

    sprite->setName(kPictureName);
    sprite->setColor(materialColor_);
    sprite->setPosition(size.width / 2, size.height / 2);
    clip->addChild(sprite);
    setStencil(clip);
    return clip;
}

void PruneMaterial::setStencil(engine::ClippingNode* clip) {
    if (clip == nullptr) return;
    engine::Sprite* outline = stepsprites::spriteOrEmpty(tailorFile_);
    const engine::Size size = clip->getContentSize();
    const engine::Vec2 anchor = clip->getAnchorPoint();
    // In the clip's own coordinates this is its anchor point: a 300 by 200 quarter 0 gets (300,
    // 0). The outlines of all quarters therefore coincide at the screen centre and their cut edges
    // join up.
    outline->setPosition(size.width * anchor.x, size.height * anchor.y);
    outline->setColor(materialColor_);
    clip->setStencil(outline);
}

void PruneMaterial::partLeaves(int index) {
    if (index < 0 || index >= static_cast<int>(pieces_.size())) {
        ENGINE_LOG_WARN(kTag, "no fabric quarter %d to send away (%zu quarters)", index, pieces_.size());
        return;
    }
    // The move is relative and carries the stencil with the clip, so the cut edge keeps its shape.
    // Quarter 3 goes by (150, -150), about 212 points along the diagonal.
    pieces_[static_cast<std::size_t>(index)]->runAction(
        engine::MoveBy::create(kLeaveSeconds, leaveDirection(index) * kLeaveDistance));
}
