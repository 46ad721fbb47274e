#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vector.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "tool/RuntimeFactory.h"

class Tool;
struct ToolBean;

/// Base of the tool logics: what a tool does to the model while the player uses it. It keeps the tool's
/// data, the nodes it produced, the tool's looping and click sounds and a particle that follows the tool's
/// action point. The tool manager drives the four touch operations through the tool.
///
/// A logic may be released in the middle of a touch (a new logic for its tool, or its tool going): its
/// destructor removes its scheduler entries and stops its loop sound, so nothing it started calls back
/// into a freed logic. Actions that logics run on nodes never call back into the logic.
class OperateLogic : public engine::Ref {
    TOOL_RUNTIME_CLASS(OperateLogic);

    /// Where a hidden particle waits between touches.
    static const engine::Vec2 kParticleParking;

    ~OperateLogic() override;
    /// True in every logic.
    virtual bool init();
    /// Takes the bean's data into the logic; runs once per setData.
    virtual void dataRefresh();
    /// Points are world positions of the tool's response point.
    virtual void touchDown(const engine::Vec2& point);
    virtual void touchMove(const engine::Vec2& previous, const engine::Vec2& current);
    virtual void touchEnd(const engine::Vec2& point);
    virtual void touchClick(const engine::Vec2& point);
    /// Appends `node` to the results unless it is there already.
    virtual void addResult(engine::Node* node);
    /// Undoes what the logic produced; the base does nothing.
    virtual void clearResults();

    /// The owning tool (not retained) and the node particles and bubbles go to (the tool manager's parent).
    void setToolAndNode(Tool* tool, engine::Node* node);
    /// Keeps the pointer (the tool owns the bean) and refreshes.
    void setData(const ToolBean* bean);

    Tool* getTool() const { return tool_; }
    engine::Node* getNode() const { return node_; }
    const ToolBean* getBean() const { return bean_; }
    const engine::Vector<engine::Node*>& getResults() const { return results_; }
    unsigned int getLoopSoundId() const { return loopSoundId_; }
    engine::ParticleSystem* getParticle() const { return particle_.get(); }

    /// Dispatches `event` with a LogicData of the tool and `boneName`, synchronously.
    void dispatchLogicEvent(const char* event, const std::string& boneName);

protected:
    /// Repeats `callback` every `interval` seconds on the director's scheduler under `key`, for this logic.
    void scheduleForLogic(const std::function<void(float)>& callback, float interval, const std::string& key);
    void scheduleOnceForLogic(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unscheduleForLogic(const std::string& key);
    bool isScheduledForLogic(const std::string& key) const;

    const ToolBean* bean_ = nullptr;
    engine::Vector<engine::Node*> results_;
    Tool* tool_ = nullptr;
    engine::Node* node_ = nullptr;
    unsigned int loopSoundId_ = 0;
    engine::RefPtr<engine::ParticleSystem> particle_; // a child of node_ while it has one
};
