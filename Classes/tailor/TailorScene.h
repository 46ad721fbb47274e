#pragma once

#include "engine/core/Vec2.h"
#include "framework/StudioLayer.h"
#include "tailor/TailBaseLayer.h"

namespace engine {
class Armature;
class LayerColor;
class Scene;
class Sprite;
namespace ui {
class Button;
} // namespace ui
} // namespace engine

class UILayer;

/// The sewing room: the room's background, tape and model, the basket in the bottom-right corner, the
/// corner buttons, the overlay and the instruction panel, and the chain of the seven step layers
/// (measure, style, fabric, ironing, cutting, sewing, decorating).
///
/// When a step reports that it is done the next button ("BottomNext") blinks; releasing it replaces the
/// step by the next one, at once after measuring and by a 0.45 s slide from the right after that, and the
/// instruction panel rises with the new step's text. The decorating step leaves the room by itself. The
/// back key asks whether to go back to the town map.
class TailorScene : public StudioLayer {
public:
    static constexpr const char* kStepName = "Tailor_Step_Name";
    static constexpr const char* kBottomBgName = "BottomBgName";
    static constexpr const char* kBottomTextName = "BottomTextName";
    static constexpr const char* kBottomModelName = "BottomModelName";
    static constexpr const char* kNextName = "BottomNext";
    static constexpr const char* kBasketFile = "studio/animation/TailorBasket/TailorBasket.ExportJson";
    static constexpr const char* kBasketName = "TailorBasket";
    static constexpr int kBlinkTag = 1565;
    static constexpr float kSlideSeconds = 0.45f;
    static constexpr float kPanelSeconds = 0.25f;
    static constexpr float kDimSeconds = 1.0f;
    static constexpr float kModelScale = 0.8f;

    /// A new scene holding a new room, autoreleased; null when the room cannot be built.
    static engine::Scene* scene();
    /// Autoreleased, or null when the layer base cannot be set up.
    static TailorScene* create();
    ~TailorScene() override;

    /// Builds the room with the measuring step on stage; false only when the layer base fails.
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// Asks through the "title1" popup whether to go back to the town map; always consumed.
    bool onBackKeyDown() override;

    /// The overlay (not the UI sublayer, which `CFLayer::getUILayer` gives).
    virtual UILayer* getUILayer() const { return overlay_; }
    virtual void setUILayer(UILayer* overlay) { overlay_ = overlay; }
    /// True while the instruction panel is up.
    virtual bool getGuideShow() const { return guideShow_; }
    virtual void setGuideShow(bool shown) { guideShow_ = shown; }
    virtual engine::Sprite* getModelSprite() const { return model_; }
    virtual void setModelSprite(engine::Sprite* model) { model_ = model; }

    /// Every step's finish delegate: sounds and blinks the next button.
    void stepFinished(engine::Ref* sender, TailBaseLayer::TailStepType step);
    /// The next button's listener.
    void uiTouchClickVoid(engine::Ref* sender, TouchType type);
    /// On the release of "BottomNext" moves the chain on and answers false; true otherwise.
    bool uiTouchClick(engine::Ref* sender, TouchType type);
    /// Replaces `oldLayer` by the layer of the step after `finishedStep`.
    void translateLayer(TailBaseLayer* oldLayer, int finishedStep);
    /// Calls `onTranslateFinish` of a step layer.
    void translateFinish(engine::Node* node);

    void initBottomPanel();
    void showBottomPanel();
    void hideBottomPanel();

    void changeBasketDress(int dress, int top, int bottom);
    void changeBasketMaterial(int material);

    /// The guide overlay's delegate; nothing to do.
    void enterAction() {}
    /// Hands `callback` to the overlay, which drops it.
    void beforeExitScene(const std::function<void()>& callback);

    TailBaseLayer::TailStepType getCurrentStep() const { return currentStep_; }
    TailBaseLayer* getCurrentStepLayer() const { return currentLayer_; }
    engine::ui::Button* getNextButton() const { return nextButton_; }
    engine::Armature* getBasket() const { return basket_; }
    engine::Sprite* getTape() const { return tape_; }
    engine::LayerColor* getPanelDim() const { return panelDim_; }

protected:
    TailorScene() = default;

    /// The step layer that follows `finishedStep` (0 to 5), or null when it cannot be made.
    virtual TailBaseLayer* createStepLayer(int finishedStep);

private:
    void initBasket();
    void wireStep(TailBaseLayer* layer);
    void offerNextButton();
    /// What the room does before the next layer comes, by the finished step.
    void prepareRoom(int finishedStep);
    void raiseFabricDim();
    void releaseModel();

    // The scene graph owns every node here.
    engine::LayerColor* panelDim_ = nullptr;
    bool firstEntry_ = true;
    UILayer* overlay_ = nullptr;
    bool guideShow_ = false;
    TailBaseLayer::TailStepType currentStep_ = TailBaseLayer::kStepNone;
    engine::ui::Button* nextButton_ = nullptr;
    engine::Sprite* model_ = nullptr;
    engine::Sprite* tape_ = nullptr;
    engine::Armature* basket_ = nullptr;
    TailBaseLayer* currentLayer_ = nullptr;
};
