#pragma once

#include <string>

#include "component/helper/NodeHelper.h"
#include "engine/core/Vec2.h"
#include "tailor/StepLoopSound.h"
#include "tailor/TailBaseLayer.h"

namespace engine {
class Armature;
class Bone;
class LayerColor;
class ProgressTimer;
class Sprite;
} // namespace engine

class TracesLayer;

/// Step 5: the sewing machine at the top of the screen, a progress bar at the right and, under the needle,
/// the stitch-trace cloth of the chosen fabric. A touch on the machine's lever starts a 15 s run: the cloth
/// climbs, the player steers it and every 0.7 s a stitch is tested against the path. A stitch off the path,
/// or a second touch on the lever, stops the run and offers a restart; a full bar shows the model wearing
/// the garment in the fabric, and its OK button reports the step done.
class SewingMachineLayer : public TailBaseLayer {
public:
    static constexpr const char* kHandFile = "studio/animation/hand_motion/hand_motion.ExportJson";
    static constexpr const char* kMachineFile = "studio/animation/sewing-machine/fengren.ExportJson";
    static constexpr const char* kControlTipFile = "studio/animation/sewing-tips/control_motion.ExportJson";
    static constexpr const char* kErrorPanel = "ui/error.json";
    static constexpr const char* kFinishPanel = "ui/make.json";
    static constexpr const char* kMachineSound = "model/tailor/sewing_machine.mp3";
    static constexpr float kRunSeconds = 15.0f;
    /// Stitches are sewn this far above the needle point worked out from the machine.
    static constexpr float kStitchRise = 350.0f;
    static constexpr int kHandTag = 1122;
    /// The lever's touch area's node name, for finding it from outside (tours).
    static constexpr const char* kControlName = "SewingControl";
    /// The lever's pull when the machine starts from it.
    static const engine::Vec2 kLeverPull;

    /// Autoreleased, or null when the layer base cannot be set up.
    static SewingMachineLayer* create();
    ~SewingMachineLayer() override;

    bool init() override;
    void onExit() override;

    void initProgress();
    void initMachine();
    /// Starts a run from an empty bar and a freshly stacked cloth.
    void machineStart();
    /// Stops the run where it is and shows the error panel with its restart button.
    void machineEnd();
    /// Ends the run with the bar full and shows the model wearing the garment, with its OK button.
    void machineFinish();
    /// A pointing hand on `node` at `offset`, playing `movement`; the first touch on it only removes it.
    void addTipsArmature(engine::Node* node, const std::string& movement, const engine::Vec2& offset, bool debug);

    engine::Armature* getMachine() const { return machine_; }
    engine::Bone* getLever() const { return lever_; }
    engine::Sprite* getControl() const { return control_; }
    TracesLayer* getCloth() const { return cloth_; }
    engine::ProgressTimer* getProgress() const { return progress_; }
    engine::Armature* getControlTip() const { return controlTip_; }
    engine::LayerColor* getErrorPanel() const { return errorPanel_; }
    engine::LayerColor* getFinishPanel() const { return finishPanel_; }
    const engine::Vec2& getNeedlePoint() const { return needlePoint_; }
    const StepLoopSound& getMachineSound() const { return machineSound_; }

protected:
    SewingMachineLayer() : machineSound_(kMachineSound) {}

private:
    void controlEvent(const NodeHelper::_EventParams& params);
    void removeHandTip();
    /// A panel: black at 160 over the visible area, fading in, with the widget tree of `file`.
    engine::LayerColor* showPanel(const std::string& file);
    void removePanel(engine::LayerColor*& panel);
    void addGarmentPreview(engine::Node* root);

    engine::Bone* lever_ = nullptr;          // the machine's
    engine::Armature* machine_ = nullptr;    // on the UI sublayer
    TracesLayer* cloth_ = nullptr;           // on the background sublayer
    engine::Vec2 needlePoint_;
    engine::Sprite* progressFrame_ = nullptr;
    engine::ProgressTimer* progress_ = nullptr;  // child of the frame
    StepLoopSound machineSound_;
    engine::Armature* controlTip_ = nullptr;
    engine::Sprite* control_ = nullptr;          // child of the machine
    engine::LayerColor* errorPanel_ = nullptr;   // on the UI sublayer while shown
    engine::LayerColor* finishPanel_ = nullptr;
    bool touchLogAdded_ = false;
};
