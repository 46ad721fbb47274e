/*
 * Shared behaviour under the tool logics: a looping sound and a particle that live from touch down
 * to touch end, a list of produced nodes, and access to the director's events and timers. Call
 * setToolAndNode before setData, because the refresh attaches the new particle to node_ and no
 * later step attaches it. Subclasses extend the touch methods and call the base version first,
 * which keeps sound and particle in step with their own work.
 */
#include "tool/logic/OperateLogic.h"

#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scheduler.h"
#include "framework/CMAudioUtil.h"
#include "tool/Tool.h"
#include "tool/ToolBean.h"
#include "tool/logic/LogicData.h"

using engine::Vec2;

TOOL_RUNTIME_DEFINE(OperateLogic);

const Vec2 OperateLogic::kParticleParking(-100.0f, -100.0f);

namespace {
constexpr int kParticleZ = 50;
}

OperateLogic::~OperateLogic() {
    // The logic may go mid-touch: no entry of it may fire afterwards, and its loop must not play on alone.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    if (loopSoundId_ != 0) CMAudioUtil::getInstance()->stopEffectBySoundId(loopSoundId_);
}

bool OperateLogic::init() { return true; }

void OperateLogic::setToolAndNode(Tool* tool, engine::Node* node) {
    tool_ = tool;
    node_ = node;
}

void OperateLogic::setData(const ToolBean* bean) {
    bean_ = bean;
    // The call is virtual, so the most derived refresh runs. It runs on every setData, even when
    // the same bean is passed again.
    dataRefresh();
}

void OperateLogic::dataRefresh() {
    if (bean_ == nullptr || bean_->particle.empty()) return;
    // The old particle leaves its parent before the new one is created; otherwise each refresh
    // would add another one under node_.
    if (particle_) {
        particle_->removeFromParent();
        particle_.reset();
    }
    particle_ = engine::ParticleSystem::create(bean_->particle);
    // A failed load leaves particle_ empty, which the touch methods test before using it.
    if (!particle_) return;
    particle_->setVisible(false);
    particle_->setPosition(kParticleParking);
    if (node_) node_->addChild(particle_, kParticleZ);
}

void OperateLogic::touchDown(const Vec2&) {
    CMAudioUtil* audio = CMAudioUtil::getInstance();
    // One loop at a time: a second touch down without a touch end must not leave the first loop running.
    if (loopSoundId_ != 0) audio->stopEffectBySoundId(loopSoundId_);
    loopSoundId_ = audio->playEffect(bean_ ? bean_->soundLoop : std::string(), true);
    if (particle_ && tool_) {
        particle_->setVisible(true);
        // The position comes from the tool's action point and not from the touch point, which is
        // why the parameter has no name.
        particle_->setPosition(tool_->getActionPos());
    }
}

void OperateLogic::touchMove(const Vec2&, const Vec2&) {
    if (particle_ && tool_) particle_->setPosition(tool_->getActionPos());
}

void OperateLogic::touchEnd(const Vec2&) {
    CMAudioUtil::getInstance()->stopEffectBySoundId(loopSoundId_);
    // Zero means that no loop is running, so neither the next touch down nor the destructor stops
    // this id again.
    loopSoundId_ = 0;
    if (particle_) {
        particle_->setVisible(false);
        particle_->setPosition(kParticleParking);
    }
}

void OperateLogic::touchClick(const Vec2&) {
    CMAudioUtil::getInstance()->playEffect(bean_ ? bean_->soundClick : std::string(), false);
}

void OperateLogic::addResult(engine::Node* node) {
    // Painting logics add their canvas at each touch down. Without the duplicate test, five
    // strokes would leave five entries for one canvas.
    if (node && !results_.contains(node)) results_.pushBack(node);
}

void OperateLogic::clearResults() {}

// Listeners receive a pointer to a LogicData, so this does not suit kCancelCurrentTool, whose user
// data is the Tool itself.
void OperateLogic::dispatchLogicEvent(const char* event, const std::string& boneName) {
    LogicData data;
    data.tool = tool_;
    data.boneName = boneName;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, &data);
}

void OperateLogic::scheduleForLogic(const std::function<void(float)>& callback, float interval,
                                    const std::string& key) {
    // The entry is identified by this logic as target together with the key. Unscheduling needs
    // the same pair, and the target is what lets the destructor remove all entries at once.
    engine::Director::getInstance()->getScheduler()->schedule(callback, this, interval, false, key);
}

void OperateLogic::scheduleOnceForLogic(const std::function<void(float)>& callback, float delay,
                                        const std::string& key) {
    engine::Director::getInstance()->getScheduler()->scheduleOnce(callback, this, delay, key);
}

void OperateLogic::unscheduleForLogic(const std::string& key) {
    engine::Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool OperateLogic::isScheduledForLogic(const std::string& key) const {
    return engine::Director::getInstance()->getScheduler()->isScheduled(key, this);
}
