#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/StudioLayer.h"

class TailorScene;
class UILayer;

/// The base of the sewing room's step layers: the step's type, the callback through which the step tells
/// the room it is done, the room it belongs to, the hook the room calls when the layer has slid in, and the
/// model's voice lines behind one throttle (a line asked for while the last one's delay runs is dropped).
class TailBaseLayer : public StudioLayer {
public:
    enum TailStepType : int {
        kStepMeasure = 0,
        kStepStyle = 1,
        kStepMaterial = 2,
        kStepSmooth = 3,
        kStepCut = 4,
        kStepSewing = 5,
        kStepDecorate = 6,
        kStepNone = 7,
    };
    using FinishStepDelegate = std::function<void(engine::Ref* sender, TailStepType step)>;

    static constexpr const char* kLayoutFile = "studio/ui/empty.csb";
    /// What every step passes to the voice lines.
    static constexpr float kVoiceDelay = 2.5f;

    /// The model's eleven voice lines and the five "wow" lines, in their fixed order.
    static const std::vector<std::string>& modelVoiceFiles();
    static const std::vector<std::string>& wowVoiceFiles();

    ~TailBaseLayer() override;

    /// The empty layout, then the type and the two voice lists; false only when the layer base fails.
    virtual bool initWithStepType(TailStepType type);
    /// Called by the room when the layer has slid in; empty here.
    virtual void onTranslateFinish() {}
    virtual TailStepType getTailStepType() const { return stepType_; }
    virtual void setTailStepType(TailStepType type) { stepType_ = type; }
    virtual FinishStepDelegate getFinshStepDelegate() const { return finishDelegate_; }
    virtual void setFinshStepDelegate(FinishStepDelegate delegate) { finishDelegate_ = std::move(delegate); }
    virtual TailorScene* getTailorScene() const { return tailorScene_; }
    virtual void setTailorScene(TailorScene* scene) { tailorScene_ = scene; }

    void onEnter() override;
    void onExit() override;

    /// One random model line when the voice is ready; the voice is ready again `delay` seconds later.
    void playRandomModelSound(float delay);
    /// The same throttle, from the "wow" lines.
    void playRandomModelWowSound(float delay);
    bool isVoiceReady() const { return voiceReady_; }
    const std::vector<std::string>& getModelVoices() const { return modelVoices_; }
    const std::vector<std::string>& getWowVoices() const { return wowVoices_; }

    /// Calls the finish delegate with this layer and its type, when one is set.
    void stepFinish();
    /// The room's instruction panel is up; false without a room.
    bool isGuideShown() const;
    /// The room's overlay; null without a room.
    UILayer* getTailorSceneUILayer() const;
    /// Forwards to the room's basket; nothing without a room.
    void changeBasketMaterial(int material);
    /// Forwards to the room's basket, then a model line; nothing at all without a room.
    void changeBasketDress(int dress, int top, int bottom);

protected:
    TailBaseLayer() = default;

private:
    void playThrottled(const std::vector<std::string>& voices, float delay);

    TailStepType stepType_ = kStepNone;
    FinishStepDelegate finishDelegate_;
    TailorScene* tailorScene_ = nullptr; // the room owns this layer, not the other way round
    bool voiceReady_ = true;
    std::vector<std::string> modelVoices_;
    std::vector<std::string> wowVoices_;
};
