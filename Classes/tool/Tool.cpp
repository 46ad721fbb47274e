/*
 * Builds a draggable tool from three stacked pictures and turns touches into calls on its logic.
 * ToolManager asks toolTouchBegin whether the tool was hit, then passes on the moves and the
 * release, and the executeLogic methods hand the logic world positions. Those positions are read
 * off the use picture, so where that picture stands at the moment of the call decides what the
 * logic hears. The logic works on a pointer to the tool's own bean_.
 */
#include "tool/Tool.h"

#include "engine/action/MoveTo.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "tool/ToolManager.h"
#include "tool/logic/OperateLogic.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {
constexpr float kUseMoveTime = 0.3f;
// Extra hit children above this z are never hit.
constexpr int kTopHitZ = 1000;
} // namespace

Tool* Tool::create(const std::string& normal, const std::string& select, const std::string& use) {
    Tool* tool = new Tool();
    if (tool->init() && tool->initTool(normal, select, use)) {
        tool->autorelease();
        return tool;
    }
    // Nothing else holds the object before autorelease, so a failed setup is undone with a plain
    // delete.
    delete tool;
    return nullptr;
}

// The header only declares OperateLogic; defaulting the destructor here lets logic_ release its
// object with the full type known.
Tool::~Tool() = default;

bool Tool::initTool(const std::string& normal, const std::string& select, const std::string& use) {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    responsePoint_ = Vec2(0.5f, 0.5f);
    normal_ = Sprite::create();
    select_ = Sprite::create();
    use_ = Sprite::create();
    if (normal.empty()) {
        ENGINE_LOG_WARN("tool", "normal image shold not be nullptr!");
        return false;
    }
    normal_->setTexture(normal);
    // The normal picture alone sets the tool's size; the other two are centred on it whatever
    // their own sizes are.
    setContentSize(normal_->getContentSize());
    if (!select.empty()) select_->setTexture(select);
    if (!use.empty()) use_->setTexture(use);
    // With this anchor, setting the position of use_ places its drag point, not its middle.
    use_->setAnchorPoint(dragPoint_);

    const Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    normal_->setPosition(centre);
    select_->setPosition(centre);
    use_->setPosition(centre);
    addChild(normal_, kNormalZ);
    addChild(select_, kSelectZ);
    addChild(use_, kUseZ);
    select_->setVisible(false);
    use_->setVisible(false);
    return true;
}

void Tool::saveOriginPos() {
    originDefault_ = normal_->getPosition();
    originSelect_ = select_->getPosition();
    originUse_ = use_->getPosition();
}

// Actions run on each node separately, so stopping only the tool's own would leave its pictures
// moving.
void Tool::stopToolAction() {
    stopAllActions();
    normal_->stopAllActions();
    select_->stopAllActions();
    use_->stopAllActions();
}

void Tool::moveUseToTouchPos(bool animated) {
    if (!currentTouch_) return;
    // use_ is a child of the tool, so the touch's position has to be brought into the tool's space
    // first.
    const Vec2 target = convertToNodeSpace(currentTouch_->getLocation());
    if (animated) {
        use_->runAction(engine::MoveTo::create(kUseMoveTime, target));
    } else {
        use_->setPosition(target);
    }
}

void Tool::addSlefChild(Node* child, bool track) {
    if (child == nullptr) return;
    addChild(child, child->getLocalZOrder());
    if (track && !extraHitChildren_.contains(child)) extraHitChildren_.pushBack(child);
}

void Tool::setDragPoint(const Vec2& point) {
    dragPoint_ = point;
    use_->setAnchorPoint(point);
}

// Scales the fraction by the picture's size, then applies its current transform: on a 40 by 80
// picture (0.5, 1) is the local point (20, 80).
Vec2 Tool::useToWorld(const Vec2& fraction) const {
    const engine::Size& size = use_->getContentSize();
    return use_->convertToWorldSpace(Vec2(size.width * fraction.x, size.height * fraction.y));
}

Vec2 Tool::getActionPos() const { return useToWorld(actionPoint_); }

Vec2 Tool::getReponsePos() const { return useToWorld(responsePoint_); }

void Tool::refreshLogic(int code) {
    ToolManager* manager = ToolManager::getInstance();
    OperateLogic* logic = manager->getLogic(code);
    if (logic == nullptr) return;
    // getLogic returns an autoreleased object; logic_ retains it and lets go of the previous
    // logic.
    logic_ = logic;
    logic_->setToolAndNode(this, manager->getParent());
    logic_->setData(&bean_);
}

void Tool::setLogicData(const ToolBean& bean) {
    bean_ = bean;
    // The logic gets the address of the member, not of the caller's bean, so the pointer holds for
    // as long as the tool lives.
    if (logic_) logic_->setData(&bean_);
}

bool Tool::isInNode(const Node* node, const Vec2& point) {
    const engine::Rect box(node->convertToWorldSpace(Vec2::ZERO), node->getContentSize());
    return box.containsPoint(point);
}

bool Tool::hitsExtraChild(int aboveZ, int belowZ, const Vec2& point) const {
    for (Node* child : extraHitChildren_) {
        const int z = child->getLocalZOrder();
        // Both bounds are exclusive: a child at z 15 belongs to the band from 10 to 20, one at
        // exactly 20 to no band.
        if (z > aboveZ && z < belowZ && child->isVisible() && isInNode(child, point)) return true;
    }
    return false;
}

bool Tool::isTouchTool(engine::Touch* touch) const {
    const Vec2 point = touch->getLocation();
    auto hits = [&point](const Sprite* picture) { return picture->isVisible() && isInNode(picture, point); };
    return hitsExtraChild(-1, kNormalZ, point) || hits(normal_) ||
           hitsExtraChild(kNormalZ, kSelectZ, point) || hits(select_) ||
           hitsExtraChild(kSelectZ, kUseZ, point) ||
           // The active tool's use picture follows the finger about the screen: it must not catch touches.
           (!ToolManager::getInstance()->isActive(this) && hits(use_)) ||
           hitsExtraChild(kUseZ, kTopHitZ, point);
}

// A node's own flag stays true when an ancestor is hidden, so the whole chain of parents is
// checked.
bool Tool::isVisibleOnStage() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// A hit does not store the touch; the manager does that with setCurrentTouch once it has chosen
// the tool.
bool Tool::toolTouchBegin(engine::Touch* touch, engine::Event*) {
    if (actionLock_ || !isVisibleOnStage()) return false;
    if (isTouchTool(touch)) return true;
    currentTouch_.reset();
    return false;
}

void Tool::toolTouchMove(engine::Touch* touch, engine::Event*) {
    currentTouch_ = touch;
    use_->setPosition(convertToNodeSpace(touch->getLocation()));
}

void Tool::toolTouchEnd(engine::Touch* touch, engine::Event*) { currentTouch_ = touch; }

void Tool::executeLogicDown() {
    if (logic_) logic_->touchDown(getReponsePos());
}

// getReponsePos depends on where use_ stands, so the picture is put at the previous touch
// position, read, then moved to the current one and read again. If the response point lies 80
// above the finger, a move from (100, 100) to (110, 100) gives the logic (100, 180) and (110,
// 180). The current position must come last, as the picture stays there.
void Tool::executeLogicMove(engine::Touch* touch) {
    use_->setPosition(convertToNodeSpace(touch->getPreviousLocation()));
    const Vec2 previous = getReponsePos();
    use_->setPosition(convertToNodeSpace(touch->getLocation()));
    const Vec2 current = getReponsePos();
    if (logic_) logic_->touchMove(previous, current);
}

void Tool::executeLogicUp() {
    if (logic_) logic_->touchEnd(getReponsePos());
}

void Tool::executeLogicClick() {
    if (logic_) logic_->touchClick(getReponsePos());
}

// Visibility also steers the hit test: isTouchTool skips hidden pictures, so while pressed the
// normal picture catches nothing.
void Tool::onPressStateChangedToPressed() {
    normal_->setVisible(false);
    select_->setVisible(true);
    use_->setVisible(true);
}

void Tool::onPressStateChangedToNormal() {
    normal_->setVisible(true);
    select_->setVisible(false);
    use_->setVisible(false);
}
