#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "engine/scene/Node.h"
#include "tool/Tool.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

class OperateLogic;

/// The tool screen's touch owner: it keeps the registered tools, decides which tool a touch drives and
/// moves that tool through its phases (Default on registration, Before on pick-up, Using after 10 points
/// or 0.3 s, Click on a tap, After on release), running each phase's effect by name and the tool's logic,
/// and telling the screen through six callbacks. A tool may stay in the player's hand between touches as
/// the active tool. One touch at a time; render thread only.
class ToolManager : public engine::Node {
public:
    using ToolCallback = std::function<void(Tool*)>;
    using ToolQuery = std::function<bool(Tool*)>;

    /// Path length after which a touch starts Using, and the rest time that does the same.
    static constexpr float kUseDistance = 10.0f;
    static constexpr float kUseDelay = 0.3f;

    /// The manager, made on first use with the window's size; it keeps itself until releaseManager.
    static ToolManager* getInstance();
    /// The manager when one exists, else null (for code that must not make one, such as destructors).
    static ToolManager* getExistingInstance();
    /// Clears an attached manager (dropping its tools), empties the callbacks and drops it.
    static void releaseManager();

    /// Adds the manager to `parent` at `z` and listens to touches there (swallowing what it claims).
    void registerManager(engine::Node* parent, int z);
    void unregisterManager();
    /// Stops listening, detaches, forgets the active and current tool and, with `removeTools`, the tools.
    /// The name lists stay.
    void clear(bool removeTools);

    /// Adds the tool (once), makes its logic and runs its Default effect.
    void registerTool(Tool* tool);
    const engine::Vector<Tool*>& getTools() const { return tools_; }

    /// The index of `name` in that phase's list (appended when new).
    int addDefaultEffect(const std::string& name) { return indexIn(defaultNames_, name); }
    int addBeforeEffect(const std::string& name) { return indexIn(beforeNames_, name); }
    int addUsingEffect(const std::string& name) { return indexIn(usingNames_, name); }
    int addAfterEffect(const std::string& name) { return indexIn(afterNames_, name); }
    int addClickEffect(const std::string& name) { return indexIn(clickNames_, name); }
    int addLogic(const std::string& name) { return indexIn(logicNames_, name); }

    /// A new logic of the listed name (autoreleased), or null: out of range (logged), or no logic class.
    OperateLogic* getLogic(int index) const;
    /// Runs one phase effect on `tool` unless the index is bad, the name is "none" or the tool is locked.
    void executeEffect(Tool* tool, int index, const std::vector<std::string>& names, bool repick);

    const std::vector<std::string>& getDefaultNames() const { return defaultNames_; }
    const std::vector<std::string>& getBeforeNames() const { return beforeNames_; }
    const std::vector<std::string>& getUsingNames() const { return usingNames_; }
    const std::vector<std::string>& getClickNames() const { return clickNames_; }
    const std::vector<std::string>& getAfterNames() const { return afterNames_; }
    const std::vector<std::string>& getLogicNames() const { return logicNames_; }

    /// The sticky tool that stays in the hand between touches.
    void enterActive(Tool* tool);
    bool isActive(const Tool* tool) const { return tool != nullptr && active_.get() == tool; }
    /// Puts the active tool back: its touch-end logic call and its After effect run in full.
    void exitActive();
    Tool* getActiveTool() const { return active_.get(); }
    Tool* getCurrentTool() const { return current_.get(); }

    /// The touch-tool callback's answer for the current tool; true without a callback.
    bool isToolCanUse() const;

    /// The four touch handlers; the tray calls them too.
    bool toolTouchBegin(engine::Touch* touch, engine::Event* event);
    void toolTouchMove(engine::Touch* touch, engine::Event* event);
    void toolTouchEnd(engine::Touch* touch, engine::Event* event);
    void toolTouchCancel(engine::Touch* touch, engine::Event* event);

    /// Arms the 0.3 s start of Using (and clears the using-started flag).
    void delayToExecuteMoveEffect();
    /// Disarms it; with `mark` the touch counts as using-started.
    void stopExecuteMoveEffect(bool mark);
    /// The timed start of Using.
    void executeMoveEffect(float dt);

    void toolEnterUse() { inUse_ = true; }
    /// The current tool leaves use: its After effect runs and its action lock is cleared.
    void toolExitUse();
    /// Ends the current tool's use, with its After effect when `runAfter`; needs a current tool.
    void toolExit(bool runAfter);

    void setToolInScroll(bool inScroll) { inScroll_ = inScroll; }
    bool isToolInScroll() const { return inScroll_; }
    bool isExecuteMove() const { return executeMove_; }
    bool isRepick() const { return repick_; }

    void setToolBeginCallback(const ToolCallback& callback) { toolBegin_ = callback; }
    void setToolMoveCallback(const ToolCallback& callback) { toolMove_ = callback; }
    void setToolEndCallback(const ToolCallback& callback) { toolEnd_ = callback; }
    void setToolClickCallback(const ToolCallback& callback) { toolClick_ = callback; }
    void setTouchToolCallback(const ToolQuery& callback) { touchTool_ = callback; }
    void setToolNotUseCallback(const ToolCallback& callback) { toolNotUse_ = callback; }

private:
    ToolManager() = default;
    ~ToolManager() override = default;

    static int indexIn(std::vector<std::string>& names, const std::string& name);
    void runPhase(Tool* tool, int index, const std::vector<std::string>& names) {
        executeEffect(tool, index, names, repick_);
    }
    void restoreZOrder(Tool* tool);
    void refuseUse();
    void call(const ToolCallback& callback, Tool* tool) const {
        if (callback) callback(tool);
    }

    float movedDistance_ = 0.0f;
    bool inScroll_ = false;
    ToolCallback toolBegin_, toolMove_, toolEnd_, toolClick_;
    ToolQuery touchTool_;
    ToolCallback toolNotUse_;
    bool repick_ = false;
    bool executeMove_ = false;
    bool inUse_ = true;
    engine::Vector<Tool*> tools_;
    engine::RefPtr<Tool> active_;
    engine::RefPtr<Tool> current_;
    std::vector<std::string> defaultNames_, beforeNames_, afterNames_, usingNames_, clickNames_;
    std::vector<std::string> logicNames_;
    int highestZOrder_ = 0;
    int savedZOrder_ = 0;
};
