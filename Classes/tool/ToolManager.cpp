/*
 * Routes each touch to one tool and runs the effects and logic calls of its phases. toolTouchBegin
 * picks current_; the timer or the distance travelled then sets executeMove_, by which
 * toolTouchEnd tells a drag from a tap. The end of a touch clears current_ but leaves active_,
 * which a later touch that hits no tool picks up again. Effects and logics are found by index in
 * the name lists and made anew through RuntimeFactory. registerManager has to come before
 * registerTool, which turns tools away while the manager has no parent.
 */
#include "tool/ToolManager.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "tool/RuntimeFactory.h"
#include "tool/effect/Effect.h"
#include "tool/logic/LogicData.h"
#include "tool/logic/OperateLogic.h"

using engine::RefPtr;

namespace {

// Holds the reference that new gave, so the manager survives being detached from its parent until
// releaseManager.
ToolManager* s_manager = nullptr;

constexpr const char* kTag = "tool";
constexpr const char* kNoEffectName = "none";
constexpr const char* kUseDelayKey = "tool_manager_use_delay";

} // namespace

ToolManager* ToolManager::getInstance() {
    if (s_manager == nullptr) {
        s_manager = new ToolManager();
        s_manager->init();
        s_manager->setContentSize(engine::Director::getInstance()->getWinSize());
    }
    return s_manager;
}

ToolManager* ToolManager::getExistingInstance() { return s_manager; }

void ToolManager::releaseManager() {
    if (s_manager == nullptr) return;
    ToolManager* manager = s_manager;
    if (manager->getParent()) manager->clear(true);
    // Emptying the callbacks also frees whatever they captured, even if something else still
    // retains the manager.
    manager->toolBegin_ = nullptr;
    manager->toolMove_ = nullptr;
    manager->toolEnd_ = nullptr;
    manager->toolClick_ = nullptr;
    manager->touchTool_ = nullptr;
    manager->toolNotUse_ = nullptr;
    // Cleared before the release, so code that runs during destruction gets null from
    // getExistingInstance.
    s_manager = nullptr;
    manager->release();
}

void ToolManager::registerManager(engine::Node* parent, int z) {
    if (getParent() != nullptr) {
        ENGINE_ASSERT(false, "ToolManager 已注册,要重新注册请先调用clear()");
        return;
    }
    parent->addChild(this, z);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return toolTouchBegin(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { toolTouchMove(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { toolTouchEnd(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { toolTouchCancel(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ToolManager::unregisterManager() { removeFromParentAndCleanup(true); }

void ToolManager::clear(bool removeTools) {
    getEventDispatcher()->removeEventListenersForTarget(this);
    removeFromParentAndCleanup(true);
    // The name lists are left alone because tools store indices into them.
    if (removeTools) tools_.clear();
    active_.reset();
    current_.reset();
}

void ToolManager::registerTool(Tool* tool) {
    // refreshLogic hands the manager's parent to the new logic, so there has to be one by now.
    if (getParent() == nullptr) {
        ENGINE_LOG_WARN(kTag, "ToolManager 未注册...");
        return;
    }
    if (tool == nullptr || tools_.contains(tool)) return;
    tools_.pushBack(tool);
    tool->refreshLogic(tool->getLogicCode());
    executeEffect(tool, tool->getDefaultState(), defaultNames_, false);
    // Starts at 0 and only grows, so a picked tool at highestZOrder_ + 1 is drawn above the
    // registered tools.
    highestZOrder_ = std::max(highestZOrder_, tool->getLocalZOrder());
}

// Names are appended and never removed, so an index once given stays valid. With "a" and "b" in
// the list, "a" gives 0 and a new "c" gives 2.
int ToolManager::indexIn(std::vector<std::string>& names, const std::string& name) {
    auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
}

OperateLogic* ToolManager::getLogic(int index) const {
    if (index < 0 || index >= static_cast<int>(logicNames_.size())) {
        ENGINE_LOG_WARN(kTag, "无效的逻辑处理下标:%d", index);
        return nullptr;
    }
    // A name of another kind (an effect in the logic column) gives no logic rather than a wrong cast.
    return dynamic_cast<OperateLogic*>(RuntimeFactory::getInstance()->getRuntimeByName(logicNames_[index]));
}

void ToolManager::executeEffect(Tool* tool, int index, const std::vector<std::string>& names, bool repick) {
    if (index < 0 || index >= static_cast<int>(names.size())) {
        ENGINE_LOG_WARN(kTag, "无效的效果下标:%d", index);
        return;
    }
    const std::string& name = names[index];
    if (name == kNoEffectName) {
        ENGINE_LOG_INFO(kTag, "无效果");
        return;
    }
    // A locked tool skips its effect without a log line, whatever the phase, After included.
    if (tool == nullptr || tool->isActionLock()) return;
    auto* effect = dynamic_cast<Effect*>(RuntimeFactory::getInstance()->getRuntimeByName(name));
    if (effect == nullptr) {
        ENGINE_LOG_WARN(kTag, "没有找到名为%s的效果", name.c_str());
        return;
    }
    // Each run gets a new effect object, so nothing kept in its members carries over from one
    // phase to the next.
    effect->execute(tool, repick);
}

void ToolManager::enterActive(Tool* tool) { active_ = tool; }

void ToolManager::exitActive() {
    // Both members are cleared before the logic and the effect run, so these already see the tool
    // as no longer active; the local reference keeps it alive meanwhile.
    RefPtr<Tool> remembered = active_;
    if (!remembered) return;
    if (current_ == remembered) current_.reset();
    active_.reset();
    remembered->executeLogicUp();
    runPhase(remembered, remembered->getAfterState(), afterNames_);
}

bool ToolManager::isToolCanUse() const { return touchTool_ ? touchTool_(current_.get()) : true; }

void ToolManager::restoreZOrder(Tool* tool) { tool->setLocalZOrder(savedZOrder_); }

// While the tool is in the scroll a refusal does nothing: no callback, no After effect, and inUse_
// stays set.
void ToolManager::refuseUse() {
    if (inScroll_) return;
    call(toolNotUse_, current_.get());
    toolExitUse();
}

bool ToolManager::toolTouchBegin(engine::Touch* touch, engine::Event* event) {
    if (getParent() == nullptr) {
        ENGINE_LOG_WARN(kTag, "ToolManager 未注册...");
        return false;
    }
    if (tools_.empty()) return false;

    // A tool can still be current here: after a refusal inUse_ is false and toolTouchEnd returns
    // before clearing current_. It is put back before a new one is chosen.
    if (current_) {
        RefPtr<Tool> left = current_;
        getEventDispatcher()->dispatchCustomEvent(LogicEvents::kCancelCurrentTool, left.get());
        restoreZOrder(left);
        runPhase(left, left->getAfterState(), afterNames_);
        current_.reset();
    }

    const engine::Vector<Tool*> tools(tools_); // a callback may register more
    // The first registered tool that claims the touch wins; z-order plays no part in the choice.
    for (Tool* tool : tools) {
        if (tool->toolTouchBegin(touch, event)) {
            current_ = tool;
            break;
        }
    }
    // Reset before exitActive, so the old tool's After effect runs with repick false.
    executeMove_ = false;
    repick_ = false;
    if (current_ && active_ && active_ != current_) {
        active_->setCurrentTouch(touch);
        exitActive();
    }
    if (!current_ && active_) {
        // A touch anywhere goes on with the tool in hand.
        repick_ = true;
        current_ = active_;
    }
    if (!current_) return false;

    movedDistance_ = 0.0f;
    inUse_ = true;
    // There is one saved z for the one current tool, so it must be read before the tool is raised.
    // With tools at 5 and 8, the first goes to 9 while held and back to 5.
    savedZOrder_ = current_->getLocalZOrder();
    current_->setLocalZOrder(highestZOrder_ + 1);
    current_->setCurrentTouch(touch);
    if (isToolCanUse()) {
        runPhase(current_, current_->getBeforeState(), beforeNames_);
        delayToExecuteMoveEffect();
    } else {
        refuseUse();
    }
    // A refused touch is claimed as well, so the swallowing listener keeps it from nodes below.
    return true;
}

void ToolManager::delayToExecuteMoveEffect() {
    executeMove_ = false;
    scheduleOnce([this](float dt) { executeMoveEffect(dt); }, kUseDelay, kUseDelayKey);
}

// Arming and disarming share one key. Marking tells toolTouchMove that Using has begun, so later
// moves go straight to the tool.
void ToolManager::stopExecuteMoveEffect(bool mark) {
    unschedule(kUseDelayKey);
    if (mark) executeMove_ = true;
}

void ToolManager::executeMoveEffect(float) {
    RefPtr<Tool> tool = current_;
    // The timer can fire after a cancel or toolExit has cleared current_; then there is nothing to
    // start.
    if (!tool) return;
    executeMove_ = true;
    tool->executeLogicDown();
    runPhase(tool, tool->getUsingState(), usingNames_);
    // The Using effect may have put the tool back; the screen still hears which tool began.
    call(toolBegin_, tool);
}

// Adds up path length, not distance from the start, so moving back and forth counts too. With
// steps of 4 points the sum goes 4, 8, 12: the third move starts Using, and the fourth is the
// first to reach toolTouchMove and executeLogicMove. A sum of exactly 10 still waits.
void ToolManager::toolTouchMove(engine::Touch* touch, engine::Event* event) {
    RefPtr<Tool> tool = current_;
    if (!tool || !inUse_) return;
    if (movedDistance_ > kUseDistance || executeMove_) {
        tool->toolTouchMove(touch, event);
        tool->executeLogicMove(touch);
        call(toolMove_, tool);
        return;
    }
    movedDistance_ += touch->getDelta().length();
    if (movedDistance_ <= kUseDistance) return;
    if (isToolCanUse()) {
        // Disarms the timer first, or Using would start a second time when the delay ran out.
        stopExecuteMoveEffect(true);
        tool->executeLogicDown();
        // Here the screen hears of the start before the Using effect runs; in executeMoveEffect it
        // hears afterwards.
        call(toolBegin_, tool);
        runPhase(tool, tool->getUsingState(), usingNames_);
    } else {
        refuseUse();
    }
}

void ToolManager::toolTouchEnd(engine::Touch* touch, engine::Event* event) {
    movedDistance_ = 0.0f;
    RefPtr<Tool> tool = current_;
    // After toolExitUse or toolExit the rest of the touch is ignored, until the next
    // toolTouchBegin sets inUse_ again.
    if (!tool || !inUse_) return;
    restoreZOrder(tool);
    tool->toolTouchEnd(touch, event);
    if (executeMove_) {
        tool->executeLogicUp();
        runPhase(tool, tool->getAfterState(), afterNames_);
        call(toolEnd_, tool);
    } else if (isToolCanUse()) {
        // Without this a quick tap would leave the 0.3 s timer armed past its own touch.
        stopExecuteMoveEffect(true);
        tool->executeLogicClick();
        call(toolClick_, tool);
        // Reads current_ again rather than the local copy: the click callback may have called
        // toolExit, and then no Click effect runs.
        if (current_) runPhase(current_, current_->getClickState(), clickNames_);
    } else {
        refuseUse();
    }
    current_.reset();
}

// Ends like a drag even when Using never began: the logic gets its touch end and After runs, but
// no click follows.
void ToolManager::toolTouchCancel(engine::Touch* touch, engine::Event* event) {
    movedDistance_ = 0.0f;
    RefPtr<Tool> tool = current_;
    if (!tool || !inUse_) return;
    tool->executeLogicUp();
    restoreZOrder(tool);
    tool->toolTouchEnd(touch, event);
    runPhase(tool, tool->getAfterState(), afterNames_);
    call(toolEnd_, tool);
    current_.reset();
}

// Unlike toolExit this keeps current_. The lock is cleared last, so a tool that was locked on
// entry skips its After effect here.
void ToolManager::toolExitUse() {
    inUse_ = false;
    RefPtr<Tool> tool = current_;
    if (!tool) return;
    restoreZOrder(tool);
    runPhase(tool, tool->getAfterState(), afterNames_);
    tool->setActionLock(false);
}

void ToolManager::toolExit(bool runAfter) {
    inUse_ = false;
    RefPtr<Tool> tool = current_;
    if (!tool) return;
    restoreZOrder(tool);
    if (runAfter) runPhase(tool, tool->getAfterState(), afterNames_);
    current_.reset();
}
