/*
 * Moves an eye mask between a tray tool, the player's hand and an eye of the model, with opacity
 * as the record of where it is. UsingEyeMask_1 hides a tray picture and shows the use sprite, and
 * touchMove hands that picture over to the eye's skin. A tap on a touch area dispatches
 * kMaskClick; maskClicked then gives the mask back to the use sprite and runs the tool's after
 * effects. AfterEyeMask_1 returns a mask still in hand to the tray. The side travels with the mask
 * as a name, from tool to skin and back.
 */
#include "tool/logic/EyeMaskTool.h"

#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/armature/BoneData.h"
#include "engine/armature/Skin.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "framework/FrameWorkHelper.h"
#include "tool/Tool.h"
#include "tool/ToolBean.h"
#include "tool/ToolManager.h"
#include "tool/effect/EffectKit.h"
#include "tool/logic/DisplayActions.h"
#include "tool/logic/LogicData.h"
#include "tool/logic/OperateLogic_rect.h"

using engine::Vec2;

TOOL_RUNTIME_DEFINE(LogicEyeMask_1);
TOOL_RUNTIME_DEFINE(DefaultEyeMask_1);
TOOL_RUNTIME_DEFINE(UsingEyeMask_1);
TOOL_RUNTIME_DEFINE(AfterEyeMask_1);

std::string LogicEyeMask_1::_leftBoneName;
std::string LogicEyeMask_1::_rightBoneName;
engine::Rect LogicEyeMask_1::_leftBoundingBox;
engine::Rect LogicEyeMask_1::_rightBoundingBox;
Tool* LogicEyeMask_1::_leftTool = nullptr;
Tool* LogicEyeMask_1::_rightTool = nullptr;

namespace {

constexpr const char* kClosedEye = "close_eye";

/// The world position of the centre of what `bone` shows.
Vec2 displayCentre(const engine::Bone* bone) {
    const engine::Size& size = bone->getDisplayRenderNode()->getContentSize();
    return bone->getDisplayNodeToWorldTransform().transformPoint(Vec2(size.width / 2, size.height / 2));
}

} // namespace

// ---- the logic ----

LogicEyeMask_1::~LogicEyeMask_1() {
    _leftBoneName.clear();
    _rightBoneName.clear();
    _leftBoundingBox = engine::Rect();
    _rightBoundingBox = engine::Rect();
    _leftTool = nullptr;
    _rightTool = nullptr;
    // The listener's callback holds this, so it must not outlive the logic.
    if (maskListener_) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(maskListener_);
    // Both eyes' areas carry the same tag and one call removes one child, hence the loop. Without
    // a manager there are no areas to remove.
    if (ToolManager* manager = ToolManager::getExistingInstance()) {
        while (manager->getChildByTag(kTouchAreaTag) != nullptr) manager->removeChildByTag(kTouchAreaTag, true);
    }
}

engine::Sprite* LogicEyeMask_1::skinOf(const engine::Bone* bone) {
    // Null passes through, so skinOf(bone(name)) needs one check at the end for a missing model,
    // bone or skin.
    return bone ? dynamic_cast<engine::Skin*>(bone->getDisplayRenderNode()) : nullptr;
}

engine::Bone* LogicEyeMask_1::bone(const std::string& name) const {
    return armature_ ? armature_->getBone(name) : nullptr;
}

void LogicEyeMask_1::dataRefresh() {
    OperateLogic::dataRefresh();
    if (bean_) armature_ = dynamic_cast<engine::Armature*>(bean_->modelNode);
    if (armature_ == nullptr) return;
    std::vector<std::string> names;
    FrameWorkHelper::splitWithForm(bean_->boneName, names);
    // Touch areas are made only while the names are empty: later logics share the first logic's areas.
    if (_leftBoneName.empty() && names.size() >= 1) {
        _leftBoneName = names[0];
        if (engine::Bone* left = bone(_leftBoneName)) _leftBoundingBox = getBoundingBox(left, true);
    }
    if (_rightBoneName.empty() && names.size() >= 2) {
        _rightBoneName = names[1];
        if (engine::Bone* right = bone(_rightBoneName)) _rightBoundingBox = getBoundingBox(right, false);
    }
    // One listener per logic: adding another at each refresh would call maskClicked several times
    // for one tap.
    if (!maskListener_) {
        maskListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            LogicEvents::kMaskClick, [this](engine::EventCustom* event) { maskClicked(event); });
    }
}

engine::Rect LogicEyeMask_1::getBoundingBox(engine::Bone* eye, bool left) {
    if (eye->getDisplayRenderNode() == nullptr) return engine::Rect();
    ToolManager* manager = ToolManager::getInstance();
    engine::Node* area = engine::Node::create();
    // The area is placed by its centre, so the scale set below resizes it around the eye. At (200,
    // 300), a size of 100 by 60 and scale 0.5 give a box from (175, 285) to (225, 315).
    area->setAnchorPoint(Vec2(0.5f, 0.5f));
    area->setPosition(manager->convertToNodeSpace(displayCentre(eye)));
    area->setContentSize(eye->getDisplayRenderNode()->getContentSize());
    if (const engine::BoneData* data = eye->getBoneData()) area->setScale(data->scaleX(), data->scaleY());
    manager->addChild(area, kTouchAreaZ, kTouchAreaTag);
    registerEvent(area, area->getBoundingBox(), left);
    return area->getBoundingBox();
}

void LogicEyeMask_1::registerEvent(engine::Node* node, const engine::Rect& box, bool left) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch that starts on an eye is kept from listeners further down, whether or not a mask
    // lies there.
    listener->setSwallowTouches(true);
    auto inside = [node, box](engine::Touch* touch) {
        const engine::Node* parent = node->getParent();
        return parent && box.containsPoint(parent->convertToNodeSpace(touch->getLocation()));
    };
    listener->onTouchBegan = [inside](engine::Touch* touch, engine::Event*) { return inside(touch); };
    listener->onTouchEnded = [inside, left](engine::Touch* touch, engine::Event*) {
        if (!inside(touch)) return;
        // The event data lives on the stack, so a listener may read it only during the dispatch.
        // The tool is looked up at tap time, as it is null until a mask has been laid.
        LogicData data;
        data.tool = left ? _leftTool : _rightTool;
        data.boneName = left ? _leftBoneName : _rightBoneName;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(LogicEvents::kMaskClick, &data);
    };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

std::string LogicEyeMask_1::isInRect(const Vec2& point) const {
    // The boxes live in the tool manager's space.
    ToolManager* manager = ToolManager::getExistingInstance();
    const Vec2 local = manager ? manager->convertToNodeSpace(point) : point;
    // Left is tested first and wins where the two boxes overlap.
    if (_leftBoundingBox.containsPoint(local)) return _leftBoneName;
    if (_rightBoundingBox.containsPoint(local)) return _rightBoneName;
    return OperateLogic_rect::kNoRect;
}

void LogicEyeMask_1::touchMove(const Vec2& previous, const Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (tool_ == nullptr) return;
    const std::string name = isInRect(previous);
    engine::Sprite* use = tool_->getUseSprite();
    if (name == OperateLogic_rect::kNoRect || use->getOpacity() == 0) return;
    engine::Sprite* skin = skinOf(bone(name));
    // Any opacity but 0 counts as taken, so a mask still fading out after clearResults blocks the
    // eye until it has gone.
    if (skin == nullptr || skin->getOpacity() != 0) return; // no skin, or a mask lies there already
    // The tool's name is the side marker from UsingEyeMask_1. Keeping it on the skin frees the
    // tool to take its other mask: with a left mask laid, the tool can become RightEyeMask and a
    // tap still restores LeftEyeMask.
    skin->setName(tool_->getName());
    skin->setSpriteFrame(use->getSpriteFrame());
    skin->setOpacity(255);
    // From here the hand counts as empty: further moves lay nothing and AfterEyeMask_1 returns at
    // once.
    use->setOpacity(0);
    if (name == _leftBoneName) {
        _leftTool = tool_;
    } else if (name == _rightBoneName) {
        _rightTool = tool_;
    }
    dispatchLogicEvent(LogicEvents::kDone, name);
}

void LogicEyeMask_1::maskClicked(engine::EventCustom* event) {
    const auto* data = static_cast<const LogicData*>(event->getUserData());
    if (data == nullptr || data->tool == nullptr || data->boneName == OperateLogic_rect::kNoRect) return;
    engine::Bone* eye = bone(data->boneName);
    engine::Sprite* skin = skinOf(eye);
    // The recorded tool outlives the removal, so this test is what stops a second tap. Other
    // logics of the class hear the event too, and it stops a second one on the same model.
    if (skin == nullptr || skin->getOpacity() != 255) return; // no mask lies there
    Tool* tool = data->tool;
    const Vec2 centre = tool->convertToNodeSpace(displayCentre(eye));
    skin->setOpacity(0);
    // Name, position and opacity are set before the effects run: AfterEyeMask_1 finds the tray
    // picture by that name, slides from that position and does nothing at opacity 0.
    tool->setName(skin->getName());
    tool->getUseSprite()->setPosition(centre);
    tool->getUseSprite()->setOpacity(255);
    ToolManager* manager = ToolManager::getInstance();
    manager->executeEffect(tool, tool->getAfterState(), manager->getAfterNames(), manager->isActive(tool));
    const std::string& other = data->boneName == _leftBoneName ? _rightBoneName : _leftBoneName;
    engine::Sprite* otherSkin = skinOf(bone(other));
    // This eye's skin is already at 0, so a 0 on the other means neither eye wears a mask and the
    // kClosedEye picture can go. A missing other skin leaves it alone.
    if (otherSkin && otherSkin->getOpacity() == 0) {
        if (engine::Node* closed = bone(kClosedEye) ? bone(kClosedEye)->getDisplayRenderNode() : nullptr) {
            closed->setOpacity(0);
        }
    }
}

void LogicEyeMask_1::clearResults() {
    for (const std::string* name : {&_leftBoneName, &_rightBoneName}) {
        engine::Sprite* skin = skinOf(bone(*name));
        if (skin == nullptr || skin->getOpacity() != 255) continue;
        skin->stopAllActions();
        runOnDisplay(skin, engine::FadeOut::create(0.5f));
    }
    if (tool_ == nullptr) return;
    for (const char* mask : {kLeftMask, kRightMask}) {
        if (engine::Node* picture = tool_->getChildByName(mask)) {
            picture->setOpacity(255);
            picture->setVisible(true);
        }
    }
}

// ---- the effects ----

void DefaultEyeMask_1::execute(Tool* tool, bool) {
    tool->getUseSprite()->setOpacity(0);
    tool->getSelectSprite()->setOpacity(0);
    const Vec2 centre(tool->getContentSize().width / 2, tool->getContentSize().height / 2);
    for (const char* name : {LogicEyeMask_1::kLeftMask, LogicEyeMask_1::kRightMask}) {
        engine::SpriteFrame* frame = tool->getSelectSprite()->getSpriteFrame();
        // Without a frame an empty sprite is used, so later lookups by name still find a child.
        engine::Sprite* mask = frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
        mask->setLocalZOrder(Tool::kNormalZ);
        mask->setName(name);
        mask->setPosition(centre);
        // Compares pointers, not text, so the loop's list has to hold these very constants.
        mask->setFlippedX(name == LogicEyeMask_1::kRightMask);
        tool->addSlefChild(mask, false);
    }
    tool->getNormalSprite()->setVisible(true);
    tool->getSelectSprite()->setVisible(true);
    tool->saveOriginPos();
}

void UsingEyeMask_1::execute(Tool* tool, bool) {
    Vec2 at;
    if (!effectkit::touchPoint(tool, &at)) return;
    const char* side = effectkit::touchOnRightHalf(tool) ? LogicEyeMask_1::kRightMask : LogicEyeMask_1::kLeftMask;
    tool->setName(side); // the side marker: which tray picture is in hand
    engine::Node* mask = tool->getChildByName(side);
    if (mask == nullptr || mask->getOpacity() == 0) return; // that mask is not in the tray
    mask->setOpacity(0);
    engine::Sprite* use = tool->getUseSprite();
    use->setVisible(true);
    use->setOpacity(255);
    use->setPosition(at);
}

void AfterEyeMask_1::execute(Tool* tool, bool) {
    engine::Sprite* use = tool->getUseSprite();
    if (use->getOpacity() == 0) return; // the mask lies on an eye
    if (engine::Node* mask = tool->getChildByName(tool->getName())) {
        mask->setVisible(true);
        // FadeIn brings the opacity back up from 0, which makes the mask available to
        // UsingEyeMask_1 again.
        mask->runAction(engine::FadeIn::create(0.35f));
    }
    // MoveBy takes off the sprite's current height, so from (40, 120) it ends at (40, 0). The jump
    // to the origin comes last, when the sprite is fully transparent and the jump cannot be seen.
    use->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(0.35f, Vec2(0, -use->getPositionY())),
                              engine::FadeOut::create(0.35f)),
        engine::CallFunc::create([tool, use] { use->setPosition(tool->getOriginUse()); })));
    ENGINE_LOG_INFO("tool", "use sprite pos is %f", use->getPositionX());
}

void registerEyeMaskTool() {
    TOOL_RUNTIME_REGISTER(LogicEyeMask_1);
    TOOL_RUNTIME_REGISTER(DefaultEyeMask_1);
    TOOL_RUNTIME_REGISTER(UsingEyeMask_1);
    TOOL_RUNTIME_REGISTER(AfterEyeMask_1);
}
