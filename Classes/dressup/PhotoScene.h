#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "framework/StudioLayer.h"
#include "platform/permission/RuntimePermissionDelegate.h"

namespace engine {
class EventListenerTouchOneByOne;
class LayerColor;
class RenderTexture;
class Scene;
class SkeletonAnimation;
class Sprite;
} // namespace engine

class UIButtonLayer;
class VMQInternalLibManager;

/// The photo shoot: the girl dressed from the outfit the dress-up room recorded (the workshop's garments
/// included), three backgrounds to choose from, six effects to switch on and off, the girl dragged where she
/// should stand, and the camera: once the platform grants the storage permission the backgrounds and the
/// content (girl and effects) are drawn into one picture, shown in a photo panel whose download button saves
/// it into the album "Plumhallow". The back key asks whether to go back to the town map.
class PhotoScene : public StudioLayer, public RuntimePermissionDelegate {
public:
    static constexpr const char* kLayoutFile = "ui/btn_show.csb";
    static constexpr const char* kPanelFile = "ui/take_photo.csb";
    static constexpr const char* kAlbum = "Plumhallow";
    static constexpr int kRequestCode = 1;
    static constexpr long kStoragePermission = 8388608; // bit 23
    static constexpr float kPhotoDelay = 0.2f;
    static constexpr float kStandbyDelay = 0.3f;
    static constexpr float kSoundGateSeconds = 3.0f;
    static constexpr float kPhotoScale = 0.73f;

    /// A new scene holding a new PhotoScene, autoreleased; null when it cannot be made.
    static engine::Scene* scene();
    /// Autoreleased, or null when the layer base cannot be set up.
    static PhotoScene* create();
    ~PhotoScene() override;

    virtual bool init();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, TouchType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEvent event) override;
    /// The platform's answer: for this scene's request code and a grant, a photo on the next frame.
    void onPermissionGrantedResult(int requestCode, bool granted) override;

    engine::Layer* getBgLayer() const { return bgLayer_; }
    engine::Layer* getContentLayer() const { return contentLayer_; }

    // ---- the model ----
    void initModelSprite();
    /// Dresses the model from the dress map, key by key.
    void replaceModel();
    void hideDeafaultMake();
    static void slotShow(engine::SkeletonAnimation* model, const std::string& slotName, bool show);
    /// The dressing rule for one dress-map entry ("diy_top", "diy_bottom", "diy_dress" for the workshop's).
    void changeClothes(const std::string& category, long index);
    std::string getDressRootPath() const;

    // ---- the controls ----
    void initPhotoShowWidget();
    /// Background `n` (1 to 3) to the front; "btn_bg_1" brings picture 3.
    void playBgChange(const std::string& name, int n);
    /// Effect `n` (1 to 6) on, or off when it is on.
    void playParticleSystem(const std::string& name, int n);
    /// Captures backgrounds and content into the photo and shows it; nothing while a capture runs.
    void takePhoto();
    /// Saves `texture` into the album; nothing without a picture or while a save runs.
    void saveToPhotoAlbum(engine::RenderTexture* texture);

    engine::SkeletonAnimation* getModel() const { return model_; }
    engine::Node* getPhotoPanel() const { return photoPanel_.get(); }
    engine::RenderTexture* getPhotoTexture() const { return photoTexture_.get(); }
    const std::vector<engine::Sprite*>& getBackgrounds() const { return backgrounds_; }
    const std::map<std::string, engine::Node*>& getActiveParticles() const { return activeParticles_; }
    bool isCapturing() const { return capturing_; }
    bool isSaving() const { return saving_; }
    bool isPanelShown() const { return panelShown_; }
    engine::LayerColor* getPanelBlocker() const { return panelBlocker_; }

protected:
    PhotoScene();
    /// The platform's services the photo goes through (album, alerts, rating); tests give their own.
    virtual VMQInternalLibManager* platform() const;

private:
    void showPhoto();
    void standby();
    void hidePanel();
    void removeBlocker();
    void after(float seconds, std::function<void()> action);
    void askForCamera();

    bool panelShown_ = false;
    std::vector<std::string> particleFiles_;
    engine::RefPtr<engine::Node> photoPanel_;
    engine::RefPtr<engine::ActionTimeline> photoTimeline_;
    std::map<std::string, engine::Node*> activeParticles_; // the scene graph owns the effects
    bool firstEntry_ = true;
    bool bgSoundReady_ = true;
    bool particleSoundReady_ = true;
    UIButtonLayer* buttons_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> modelListener_;
    engine::SkeletonAnimation* model_ = nullptr;
    int requestCode_ = kRequestCode;
    std::vector<engine::Sprite*> backgrounds_;
    std::vector<std::string> photoSounds_;
    engine::RefPtr<engine::RenderTexture> photoTexture_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> panelListener_;
    engine::LayerColor* panelBlocker_ = nullptr;
    // Per scene: a photo scene left in the middle of a capture or a save never blocks a later one.
    bool capturing_ = false;
    bool saving_ = false;
    // Handed to the permission hook; it goes with the scene, so a late answer finds nobody.
    std::shared_ptr<PhotoScene*> alive_;
};
