#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "tool/screen/ToolScreenLayer.h"

namespace engine {
class Armature;
class EventCustom;
class EventListenerCustom;
} // namespace engine

class ToolPageControl;

/// Base of a spa screen: a tool screen holding a model armature and a tray of tools from a tool table,
/// hearing the logics' "logic_done", "logic_begin" and "logic_move" while they work, and showing, hiding,
/// fading and re-skinning the model's bones.
///
/// A screen derives from it, creates itself through one of the initialisers (which run its three set-up
/// steps, initModel, replaceModel and initUI, and then add the three logic listeners; after them the model
/// is set), registers the tool manager for itself, calls `loadTools`, keeps the tray in `tray_` and adds
/// it, and overrides the hooks it needs. Taps on tools do not reach the screen.
class SpaLayer : public ToolScreenLayer {
public:
    ~SpaLayer() override;

    /// False when the bone exists and shows nothing or a transparent picture; true otherwise, also for a
    /// name the model has no bone for.
    bool isBoneShow(const std::string& boneName) const;
    /// The bone's picture goes transparent / opaque; without a model "模特未初始化..." is logged.
    void hideBone(const std::string& boneName);
    void showBone(const std::string& boneName);
    /// A shown picture fades out over `seconds`; a painting canvas also darkens to black and is then empty,
    /// opaque and white again.
    void fadeBoneSkinOut(const std::string& boneName, float seconds);
    /// A picture fades in over `seconds`; a painting canvas is left alone.
    void fadeBoneSkinIn(const std::string& boneName, float seconds);

    // ---- the screen's set-up steps and hooks ----
    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void initUI() = 0;
    /// The logic events; their LogicData is valid during the call only.
    virtual void logicDone(engine::EventCustom*) {}
    virtual void logicBegin(engine::EventCustom*) {}
    virtual void logicMove(engine::EventCustom*) {}
    /// Turning to another page undoes what the logics of the page left behind did.
    void pageChange(int page) override;

    ToolPageControl* getTray() const { return tray_; }

protected:
    SpaLayer() = default;

    /// The three set-up steps, then the listeners.
    void runSetUp() override;

    engine::RefPtr<engine::EventListenerCustom> logicDoneListener_;
    engine::RefPtr<engine::EventListenerCustom> logicBeginListener_;
    engine::RefPtr<engine::EventListenerCustom> logicMoveListener_;
    ToolPageControl* tray_ = nullptr; // in the scene graph

private:
    engine::Node* displayOf(const std::string& boneName) const;
};
