/*
 * Runs the photo shoot: it dresses a draggable model from the saved outfit, lets the player pick a
 * background and switch particle effects, and takes a picture of the stage. The camera button asks
 * for a permission; the granted answer leads to takePhoto, then after a delay to showPhoto and
 * standby, and the panel's download button hands the picture to the album. Delayed steps run as
 * actions of the layer, while the permission hook, stored outside the scene, holds only a weak
 * link to it. Flags such as capturing_ and saving_ keep a step from starting twice.
 */
#include "dressup/PhotoScene.h"

#include <cctype>

#include "component/helper/GameData.h"
#include "component/helper/UtilSet.h"
#include "dressup/DressingRule.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "framework/PopDialog.h"
#include "framework/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/permission/RuntimePermissionManager.h"
#include "platform/system/VMQInternalLibManager.h"
#include "scene/SceneEnterController.h"

namespace {

constexpr const char* kTag = "PhotoScene";
constexpr const char* kSkeletonFile = "animation/dress/skeleton.json";
constexpr const char* kAtlasFile = "animation/dress/skeleton.atlas";
constexpr const char* kAnimation = "animation";
constexpr const char* kBackgroundPattern = "bg/photo%d.png";
constexpr const char* kFlash = "particle/photo_photo.plist";
constexpr const char* kClickSound = "sound/ui/button_common2.mp3";
constexpr const char* kCameraSound = "sound/ui/button_camera.mp3";
constexpr const char* kBgSound = "sound/photo/bg_change.mp3";
constexpr const char* kMusic = "sound/bg/home.mp3";
constexpr const char* kGuideVoice = "guide/photo.wav";
constexpr const char* kScreenName = "quenby2.0_core_photo";
constexpr const char* kPhotoName = "RenderSprite";
// Above kButtonsZ, so the photo panel covers the buttons of the same UI layer.
constexpr int kPanelZ = 110;
constexpr int kButtonsZ = 100;
// The largest signed 16-bit number; it keeps effects in front of the model, which sits at 0 in the
// same layer.
constexpr int kEffectZ = 32767;
constexpr float kPeekSeconds = 0.28f;
const engine::Vec2 kModelPoint(260.0f, 55.0f);

// The order decides conflicts, since dressing one key can clear a later one. With bottom 2 and
// dress 3 saved, the bottom goes on first and sets "dress" to 0, so the dress is skipped. With
// only dress 3 and top 4, the dress clears the top. The workshop keys come last, so their garments
// replace what the earlier keys put in the same slot.
const char* const kDressKeys[] = {"hair", "bottom", "dress", "shoes", "top", "coat",
                                  "bag", "tie", "socks", "diy_top", "diy_bottom", "diy_dress"};

/// The permission hook of one photo scene: it answers only while that scene lives.
struct PermissionAnswer {
    // Weak, because the hook is stored in the permission manager and must not count as a sign that
    // the scene lives.
    std::weak_ptr<PhotoScene*> scene;
    // Only compared with the scene's address in the destructor, never followed.
    const PhotoScene* owner;
    void operator()(int requestCode, bool granted) const {
        if (auto alive = scene.lock()) (*alive)->onPermissionGrantedResult(requestCode, granted);
    }
};

// The number a check box's name ends in ("btn_partical_4"), or 0.
int trailingNumber(const std::string& name) {
    // Only the last character is read: "btn_bg_2" gives 2, and a name ending in a letter gives 0,
    // which the callers reject as out of range.
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) return 0;
    return name.back() - '0';
}

} // namespace

engine::Scene* PhotoScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    PhotoScene* layer = PhotoScene::create();
    if (layer == nullptr) return nullptr;
    scene->addChild(layer);
    return scene;
}

PhotoScene* PhotoScene::create() {
    auto* layer = new PhotoScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // Handed to the autorelease pool only after init succeeded; the failure path above deletes the
    // layer directly, and doing both would free it twice.
    layer->autorelease();
    return layer;
}

// The shared pointer is a life token: PermissionAnswer keeps a weak copy of it, which stops
// locking once the destructor resets it.
PhotoScene::PhotoScene() : alive_(std::make_shared<PhotoScene*>(this)) {}

VMQInternalLibManager* PhotoScene::platform() const {
    return VMQInternalLibManager::getInstance();
}

PhotoScene::~PhotoScene() {
    // First, so a permission answer arriving during the teardown no longer reaches this scene.
    alive_.reset();
    // Withdraw this scene's hook; one that a later scene stored stays.
    auto& hook = RuntimePermissionManager::getInstance()->resultHook;
    if (const auto* answer = hook.target<PermissionAnswer>(); answer != nullptr && answer->owner == this) hook = nullptr;
    // Before the children go, since panelBlocker_ is a plain pointer into the panel's tree and
    // would dangle afterwards.
    removeBlocker();
    // The children and then the photo are let go before the cache is purged, as a texture still in
    // use would stay in it.
    removeAllChildrenWithCleanup(true);
    photoTexture_.reset();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    if (modelListener_) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(modelListener_.get());
}

bool PhotoScene::init() {
    if (!StudioLayer::initWithCSBFile(kLayoutFile)) return false;
    // The model must exist before replaceModel dresses it. Without a model the dressing rule
    // changes no slot, and the rest of the scene is still built.
    initModelSprite();
    replaceModel();
    initPhotoShowWidget();
    // Counts down, so the list starts with photo3.png, which also lies on top at first with
    // z-order 3. playBgChange goes by the place in this list, not by the file's number.
    for (int i = 3; i >= 1; --i) {
        char file[64];
        std::snprintf(file, sizeof file, kBackgroundPattern, i);
        engine::Sprite* background = engine::Sprite::create(file);
        if (background == nullptr) continue; // the texture cache has named the file
        CMVisibleRect::setPosition(background, 320.0f, 480.0f, BORDER_NONE, BORDER_NONE);
        addToBgLayer(background, i, 0);
        backgrounds_.push_back(background);
    }
    buttons_ = UIButtonLayer::create(UIButtonLayer::kLayoutFile, false);
    if (buttons_ != nullptr) {
        buttons_->setNextBtnVisable(false);
        addToUILayer(buttons_, kButtonsZ, 0);
    }
    activeParticles_.clear();
    particleFiles_ = {"particle/photo_golden_powder.plist", "particle/photo_flower.plist",
                      "particle/photo_star_fall.plist",     "particle/photo_heart.plist",
                      "particle/photo_g_powder.plist",      "particle/photo_star1.plist"};
    photoSounds_ = {"sound/photo/effect_1.mp3", "sound/photo/effect_2.mp3"};
    // An opaque backdrop under the backgrounds, so the photo has no see-through parts.
    engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    black->setContentSize(engine::Director::getInstance()->getVisibleSize());
    addToBgLayer(black, 0, 0);
    return true;
}

// ---- the model ----

void PhotoScene::initModelSprite() {
    model_ = engine::SkeletonAnimation::create(kSkeletonFile, kAtlasFile, 1.0f);
    if (model_ == nullptr) return; // the skeleton reader has named the file
    model_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    model_->setAnimation(2, kAnimation, true);
    CMVisibleRect::setPosition(model_, kModelPoint, BORDER_NONE, BORDER_NONE);
    addToContentLayer(model_, 0, 0);
    // Before the saved outfit goes on, or it would hide worn items again.
    hideDeafaultMake();

    modelListener_ = engine::EventListenerTouchOneByOne::create();
    modelListener_->setSwallowTouches(true);
    engine::SkeletonAnimation* model = model_;
    modelListener_->onTouchBegan = [model](engine::Touch* touch, engine::Event*) {
        engine::Node* parent = model->getParent();
        // The bounding box is in the parent's coordinates, so the touch is converted to that space
        // before the test. A touch outside the box is not claimed and goes on to other listeners.
        const engine::Vec2 at = parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        return model->getBoundingBox().containsPoint(at);
    };
    modelListener_->onTouchMoved = [model](engine::Touch* touch, engine::Event*) {
        // Moves by the finger's step instead of jumping to the touch point, so the model keeps its
        // offset from the finger.
        model->setPosition(model->getPosition() + touch->getDelta());
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(modelListener_.get(), model_);
}

void PhotoScene::hideDeafaultMake() {
    // These slots hold pieces the bare model should not wear; changeClothes shows a slot again
    // when the outfit has an item for it.
    for (const char* slot : {"dress", "bag", "socks", "tie", "coat"}) slotShow(model_, slot, false);
}

void PhotoScene::slotShow(engine::SkeletonAnimation* model, const std::string& slotName, bool show) {
    DressingRule::slotShow(model, slotName, show);
}

std::string PhotoScene::getDressRootPath() const {
    return DressingRule::kRoot;
}

void PhotoScene::replaceModel() {
    GameData* data = GameData::getInstance();
    for (const char* key : kDressKeys) {
        // Read at this moment: a dress clears "top" and "bottom" before they are read.
        const int value = data->getDressDataByName(key);
        engine::androidLog(3, kTag, "==== %s : %d ====", key, value);
        // 0 means nothing chosen, and the model keeps what its slots already show.
        if (value > 0) changeClothes(key, value);
    }
}

// Slots are settled first, then numbered pictures are tried, and the callback supplies the
// fallback when picture 1 is missing. For the "diy_" categories `index` is the garment's position
// in the workshop's record, not a file number.
void PhotoScene::changeClothes(const std::string& category, long index) {
    const DressingRule rule(model_, getDressRootPath());
    rule.showSlotsFor(category, index);
    const bool tailored = category == "diy_top" || category == "diy_bottom" || category == "diy_dress";
    rule.fillPictures(category, index, [&]() {
        if (tailored) {
            const DressingRule::Tailored garment = rule.showTailored(index);
            // The kind comes from the garment itself. Without a picture the slots stay as they
            // are, so the model does not lose its clothes for nothing.
            if (garment.shown) rule.showTailoredSlots(garment.kind);
            // Ends the loop: a workshop garment is one picture for one slot.
            return true;
        }
        rule.showPlain(category, index);
        // Lets the loop go on to the further slots. For hair 5 without 5_1.png, 5.png fills
        // "hair_1"; if the model has that slot, 5_2.png is then tried for "hair_2".
        return false;
    });
}

// ---- the photo panel ----

void PhotoScene::initPhotoShowWidget() {
    engine::Node* panel = engine::LayoutLoader::createNode(kPanelFile);
    if (panel == nullptr) return; // the loader has named the file; no photos can be shown
    photoPanel_ = panel;
    // The size is set before the layout pass, which places the panel's widgets relative to it.
    panel->setContentSize(engine::Director::getInstance()->getVisibleSize());
    engine::ui::Helper::doLayout(panel);
    setClickForBtns(panel, nullptr);
    setClickForCheckBoxs(panel, nullptr);
    if (engine::ActionTimeline* timeline = engine::LayoutLoader::createTimeline(kPanelFile)) {
        photoTimeline_ = timeline;
        // The timeline is an action and advances only while it runs on the panel; the later play
        // calls depend on this.
        panel->runAction(timeline);
    }
    addToUILayer(panel, kPanelZ, 0);
    // Stays hidden until showPhoto has a picture for it.
    panel->setVisible(false);
    UtilSet::getInstance()->findViewByName(panel, "btn_close", [this](engine::Ref*, TouchType type) {
        if (type != TouchType::ENDED) return;
        CMAudioUtil::getInstance()->playEffect("ui/button_common1.mp3");
        // Hides at once, without the "out" animation. A standby still waiting finds the panel
        // hidden and adds no blocker.
        if (photoPanel_) photoPanel_->setVisible(false);
        removeBlocker();
    });
    UtilSet::getInstance()->findViewByName(panel, "btn_downlod", [this](engine::Ref*, TouchType type) {
        if (type != TouchType::ENDED) return;
        CMAudioUtil::getInstance()->playEffect("ui/button_common.mp3");
        saveToPhotoAlbum(photoTexture_.get());
    });
}

// Also drops the photo, so a later download tap has nothing to save until the next picture is
// taken.
void PhotoScene::hidePanel() {
    if (photoPanel_) photoPanel_->setVisible(false);
    photoTexture_.reset();
    removeBlocker();
}

void PhotoScene::removeBlocker() {
    // Makes repeated calls harmless; the destructor and both ways of closing the panel call this
    // whether or not standby ran.
    if (panelBlocker_ == nullptr) return;
    if (panelListener_) {
        // The listener's priority hangs on the blocker node, so it is taken off before the node
        // goes.
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(panelListener_.get());
        panelListener_.reset();
    }
    panelBlocker_->removeFromParentAndCleanup(true);
    panelBlocker_ = nullptr;
}

// ---- the stage ----

void PhotoScene::onEnter() {
    StudioLayer::onEnter();
    Analytics::getInstance()->sendScreenEvent(kScreenName);
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    AdsManager::getInstance()->showAds(ADS_TYPE_BANNER);
}

void PhotoScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // Entering again, for example when a scene on top is closed, does not repeat the greeting and
    // the peek.
    if (firstEntry_) {
        firstEntry_ = false;
        if (buttons_ != nullptr) buttons_->playEnterAction();
        CMAudioUtil::getInstance()->playEffect(kGuideVoice);
        // A short peek of the picker; the panel counts as folded.
        if (engine::ActionTimeline* timeline = getActionTimeLine()) {
            timeline->play("in", false);
            after(kPeekSeconds, [this] {
                if (getActionTimeLine() != nullptr) getActionTimeLine()->play("out", false);
            });
        }
    }
    // Stands outside the first-entry block, so it is tested after each finished transition: a
    // count of 0, 3 or 6 shows the dialog, 1 or 2 does not.
    if (GameData::getInstance()->getRateUsTime() % 3 == 0) {
        PopDialog::showInNode(this, "rate", [this] { platform()->rateUs(); }, uiLayer_, nullptr,
                              "popup_rate.csb");
    }
}

bool PhotoScene::onBackKeyDown() {
    PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title1",
        [] { SingleTon<SceneEnterController>::getInstance()->enterMapScene(); }, uiLayer_, nullptr, "popup.csb");
    return true;
}

// The wait is an action of this layer and is dropped with it, which is why the callers' lambdas
// may use `this`.
void PhotoScene::after(float seconds, std::function<void()> action) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(action))));
}

// ---- the controls ----

void PhotoScene::onButtonClick(engine::Ref* sender, TouchType type) {
    // Only a release inside the button counts; the press and move events of the same tap would
    // otherwise run the action again.
    if (type != TouchType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    CMAudioUtil::getInstance()->playEffect(kClickSound);
    const std::string& name = node->getName();
    // Both buttons fold and unfold the same picker, so they share one flag. The peek at entry
    // leaves the flag false, and the first tap therefore plays "in".
    if (name == "btn_bg" || name == "btn_partical") {
        if (getActionTimeLine() != nullptr) getActionTimeLine()->play(panelShown_ ? "out" : "in", false);
        panelShown_ = !panelShown_;
    } else if (name == "btn_canmera") {
        askForCamera();
    } else if (name == "pubic_close") {
        if (photoTimeline_) photoTimeline_->play("out", false);
        // The wait gives "out" time to play before the panel disappears.
        after(kStandbyDelay, [this] { hidePanel(); });
    } else {
        engine::androidLog(3, kTag, "the button's name is %s", name.c_str());
    }
}

void PhotoScene::askForCamera() {
    RuntimePermissionManager* permissions = RuntimePermissionManager::getInstance();
    // The reported request code is passed on, so an answer to another request takes no photo.
    permissions->resultHook = PermissionAnswer{alive_, this};
    // Asked only after the hook is stored, so even an immediate answer finds it.
    permissions->requestRuntimePermissions(requestCode_, kStoragePermission);
}

// The event's kind is ignored: selecting and unselecting both land here, and the scene's own
// records decide what happens.
void PhotoScene::onCheckBoxClick(engine::Ref* sender, CheckBoxEvent) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (box == nullptr) return;
    CMAudioUtil* audio = CMAudioUtil::getInstance();
    audio->playEffect(kClickSound);
    const std::string& name = box->getName();
    const int n = trailingNumber(name);
    if (name.find("btn_partical_") != std::string::npos) {
        if (n < 1 || n > static_cast<int>(particleFiles_.size())) {
            ENGINE_LOG_WARN(kTag, "no effect numbered by %s", name.c_str());
            return;
        }
        playParticleSystem(name, n);
        // The gate limits only the sound. Quick taps still switch effects, but at most one sound
        // starts per kSoundGateSeconds.
        if (particleSoundReady_) {
            particleSoundReady_ = false;
            audio->playRandomEffect(photoSounds_);
            after(kSoundGateSeconds, [this] { particleSoundReady_ = true; });
        }
    } else if (name.find("btn_bg_") != std::string::npos) {
        if (n < 1 || n > 3) {
            ENGINE_LOG_WARN(kTag, "no background numbered by %s", name.c_str());
            return;
        }
        // All three are cleared and then the tapped box is set, so the boxes act as a radio group
        // and a second tap on the chosen one leaves it selected.
        for (const char* other : {"btn_bg_1", "btn_bg_2", "btn_bg_3"}) {
            if (auto* radio = findViewByName<engine::ui::CheckBox>(getRootNode(), other)) radio->setSelected(false);
        }
        box->setSelected(true);
        playBgChange(name, n);
        if (bgSoundReady_) {
            bgSoundReady_ = false;
            audio->playEffect(kBgSound);
            after(kSoundGateSeconds, [this] { bgSoundReady_ = true; });
        }
    }
}

void PhotoScene::playBgChange(const std::string&, int n) {
    for (std::size_t i = 0; i < backgrounds_.size(); ++i) {
        // For n = 2 the second entry gets 20 and the others 10. Both values stay above the black
        // backdrop at 0.
        backgrounds_[i]->setLocalZOrder(static_cast<int>(i) + 1 == n ? 20 : 10);
    }
}

void PhotoScene::playParticleSystem(const std::string& name, int n) {
    auto it = activeParticles_.find(name);
    // An effect already running under this name is removed, so tapping the same box again switches
    // it off. Different boxes have their own entries and can run together.
    if (it != activeParticles_.end()) {
        it->second->removeFromParentAndCleanup(true);
        activeParticles_.erase(it);
        return;
    }
    if (n < 1 || n > static_cast<int>(particleFiles_.size())) return;
    engine::ParticleSystem* effect = engine::ParticleSystem::create(particleFiles_[static_cast<std::size_t>(n - 1)]);
    if (effect == nullptr) return;
    // Goes into the content layer, one of the two layers takePhoto captures, so the effect appears
    // in the photo.
    addToContentLayer(effect, kEffectZ, 0);
    activeParticles_[name] = effect;
}

// ---- the camera ----

void PhotoScene::onPermissionGrantedResult(int requestCode, bool granted) {
    // Both must hold: the hook is called with the code of whichever request was answered.
    if (requestCode != requestCode_ || !granted) return;
    engine::androidLog(3, kTag, "screen shot granted-------->");
    // The zero delay moves the work out of the hook's call and into the layer's own action
    // updates.
    after(0.0f, [this] {
        CMAudioUtil::getInstance()->playEffect(kCameraSound);
        takePhoto();
    });
}

void PhotoScene::takePhoto() {
    // Set until showPhoto runs, so a second grant during the delay cannot replace the picture
    // being prepared.
    if (capturing_) return;
    engine::Node* frame = photoPanel_ ? photoPanel_->findNodeByName("photo_abs") : nullptr;
    engine::Node* holder = photoPanel_ ? photoPanel_->findNodeByName("Image_2") : nullptr;
    // Checked before capturing_ is set; returning after that would block later photos, as only
    // showPhoto clears the flag.
    if (frame == nullptr || holder == nullptr) {
        ENGINE_LOG_WARN(kTag, "%s has no photo_abs or Image_2: no photo taken", kPanelFile);
        return;
    }
    capturing_ = true;
    photoTexture_.reset();
    CMAudioUtil::getInstance()->playEffect(kCameraSound);
    if (engine::ParticleSystem* flash = engine::ParticleSystem::create(kFlash)) {
        flash->setAutoRemoveOnFinish(true);
        addToContentLayer(flash, kEffectZ, 0);
    }
    // A frame of 600 by 800 gives a photo of 570 by 770, which leaves a margin inside the frame.
    const engine::Size size = frame->getContentSize() - engine::Size(30.0f, 30.0f);
    engine::Vector<engine::Node*> layers;
    // Only the background and content layers are drawn, so the buttons and the panel of the UI
    // layer stay out of the photo.
    layers.pushBack(bgLayer_);
    layers.pushBack(contentLayer_);
    photoTexture_ = UtilSet::getInstance()->captureScreen(layers, size);
    if (photoTexture_) photoTexture_->getSprite()->getTexture()->setAntiAliasTexParameters();
    after(kPhotoDelay, [this] { showPhoto(); });
}

void PhotoScene::showPhoto() {
    // Cleared before the checks, so a failed capture still allows another try.
    capturing_ = false;
    engine::Node* holder = photoPanel_ ? photoPanel_->findNodeByName("Image_2") : nullptr;
    if (holder == nullptr || !photoTexture_) return;
    // Only the newest photo shows.
    while (engine::Node* old = holder->getChildByName(kPhotoName)) old->removeFromParentAndCleanup(true);
    engine::Sprite* photo = engine::Sprite::createWithTexture(photoTexture_->getSprite()->getTexture());
    if (photo != nullptr) {
        photo->setName(kPhotoName);
        // A render texture's rows run bottom-up; without the flip the photo would stand on its
        // head.
        photo->setFlippedY(true);
        photo->setScale(kPhotoScale);
        photo->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size size = holder->getContentSize();
        photo->setPosition(size.width / 2, size.height / 2);
        holder->addChild(photo);
    }
    photoPanel_->setVisible(true);
    if (photoTimeline_) photoTimeline_->play("in", false);
    // "standby" loops, so it starts only after this wait and does not cut off "in".
    after(kStandbyDelay, [this] { standby(); });
}

void PhotoScene::standby() {
    // Closed meanwhile: no blocker may outlive the panel.
    if (!photoPanel_ || !photoPanel_->isVisible() || panelBlocker_ != nullptr) return;
    if (photoTimeline_) photoTimeline_->play("standby", true);
    panelBlocker_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    // Placed at -1, behind the panel's widgets: they get a touch first, and the blocker swallows
    // what they leave before it reaches the stage below.
    photoPanel_->addChild(panelBlocker_, -1);
    panelListener_ = engine::EventListenerTouchOneByOne::create();
    panelListener_->setSwallowTouches(true);
    panelListener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(panelListener_.get(),
                                                                                                  panelBlocker_);
}

void PhotoScene::saveToPhotoAlbum(engine::RenderTexture* texture) {
    // A tap without a photo or during a running save is ignored.
    if (texture == nullptr || saving_) return;
    saving_ = true;
    // Held until the album has the picture: the album service answers before it returns.
    engine::RefPtr<engine::Image> image(texture->newImage());
    platform()->saveToAlbum(
        image.get(),
        [this](bool saved) {
            platform()->popAlertDialog(saved ? "Save Successfully!" : "Save Failed!");
            // Cleared for both results, so the player can try again after a failed save.
            saving_ = false;
        },
        kAlbum);
}
