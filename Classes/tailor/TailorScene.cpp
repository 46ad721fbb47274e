/*
 * Runs a room in which one step layer at a time has the stage. init builds the fixed parts and
 * puts the measuring step in place; wireStep records a layer in currentLayer_ and currentStep_ and
 * gives it its finish delegate. A finished step leads through stepFinished to the blinking next
 * button, whose release goes through uiTouchClick to translateLayer, where the following layer is
 * made, the room prepared and the change animated. The measuring and style steps share the model,
 * which is let go once the style layer has slid out, so model_ is null from then on.
 */
#include "tailor/TailorScene.h"

#include <cstdio>
#include <string>

#include "component/helper/GameData.h"
#include "component/helper/NodeHelper.h"
#include "engine/action/Blink.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Hide.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Place.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/app/TourActions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "framework/PopDialog.h"
#include "framework/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/system/VMQInternalLibManager.h"
#include "scene/SceneEnterController.h"
#include "tailor/CutLayer.h"
#include "tailor/DecorateLayer.h"
#include "tailor/GuideLayer.h"
#include "tailor/MaterialLayer.h"
#include "tailor/MeasureLayer.h"
#include "tailor/SewingMachineLayer.h"
#include "tailor/SmoothLayer.h"
#include "tailor/StyleLayer.h"
#include "tailor/UILayer.h"

namespace {

constexpr const char* kTag = "TailorScene";
constexpr const char* kEmptyLayout = "studio/ui/empty.csb";
constexpr const char* kBackground = "content/bg/tailor/style.png";
constexpr const char* kModelPicture = "content/public/model/measure_model1.png";
constexpr const char* kTapePicture = "content/tailor/tape_1.png";
constexpr const char* kBoardPicture = "content/tailor/text_bg.png";
constexpr const char* kTextPattern = "content/tailor/text_%d.png";
constexpr const char* kPanelModelPicture = "content/tailor/model.png";
constexpr const char* kBasketReplace = "studio/animation/TailorBasket/replace/";
constexpr const char* kReportSound = "sound/ui/button_common.mp3";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
constexpr const char* kEntryVoice = "guide/tailor.wav";
constexpr const char* kMusic = "bg/tailor.mp3";
constexpr const char* kScreenName = "quenby2.0_noncore_tailor";
constexpr const char* kLeaveTitle = "title1";
constexpr const char* kLeaveLayout = "popup.csb";
constexpr const char* kRateTitle = "rate";
constexpr const char* kRateLayout = "popup_rate.csb";
const engine::Vec2 kModelPoint(220.0f, 520.0f);
// In the board's own space. Hiding ends 200 lower, at y 179.56 - 200 = -20.44.
const engine::Vec2 kPanelModelPoint(158.5f, 179.56f);
constexpr float kPanelModelDrop = 200.0f;
constexpr float kPanelModelDelay = 0.2f;
constexpr float kTapeInset = 50.0f;
constexpr float kBasketBuildScale = 0.45f;
constexpr float kBasketScale = 0.6f;
constexpr int kOverlayZ = 10;
// One below the basket, so that the dim covers the model and the overlay while the basket stays
// bright above it.
constexpr int kFabricDimZ = 19;
constexpr int kBasketZ = 20;
constexpr int kButtonsZ = 100;
constexpr int kTopZ = 65534;
constexpr int kBoardModelZ = 200;
constexpr unsigned char kPanelDimOpacity = 100;
constexpr unsigned char kFabricDimOpacity = 160;
constexpr int kBlinks = 3;
constexpr float kBlinkSeconds = 1.0f;
const char* const kBasketBones[] = {"material", "shadow", "top", "bottom", "basket"};

// Number 1 gives "content/tailor/text_1.png". The fixed part takes 24 characters and an int at
// most 11, so 64 bytes hold any number.
std::string textPicture(int number) {
    char path[64];
    std::snprintf(path, sizeof path, kTextPattern, number);
    return path;
}

// Kind "dress" and number 1 give "studio/animation/TailorBasket/replace/dress_1.png".
std::string basketPicture(const char* kind, int number) {
    return std::string(kBasketReplace) + kind + "_" + std::to_string(number) + ".png";
}

// Passes a missing armature on as a missing bone, so callers need just one null test when the
// basket could not be loaded.
engine::Bone* bone(engine::Armature* armature, const char* name) {
    return armature != nullptr ? armature->getBone(name) : nullptr;
}

} // namespace

engine::Scene* TailorScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    TailorScene* room = TailorScene::create();
    if (room == nullptr) return nullptr;
    scene->addChild(room);
    return scene;
}

// A room whose init fails is deleted directly, which is right only because it has not been
// autoreleased yet. The destructor therefore also runs for rooms that never got as far as the
// basket.
TailorScene* TailorScene::create() {
    auto* room = new TailorScene();
    if (!room->init()) {
        delete room;
        return nullptr;
    }
    room->autorelease();
    return room;
}

TailorScene::~TailorScene() {
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kBasketFile);
    // The children go before the purge: textures still held by their sprites would count as used
    // and stay in the cache.
    removeAllChildrenWithCleanup(true);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool TailorScene::init() {
    if (!StudioLayer::initWithCSBFile(kEmptyLayout)) return false;

    if (UIButtonLayer* buttons = UIButtonLayer::create(UIButtonLayer::kLayoutFile, true)) {
        buttons->playUIAction("close", false);
        addToUILayer(buttons, kButtonsZ);
        nextButton_ = findViewByName<engine::ui::Button>(buttons->getRootNode(), "btn_next");
    }
    if (nextButton_ != nullptr) {
        nextButton_->setVisible(false);
        // uiTouchClick knows the button by this name and not by its pointer. Under the layout's
        // own name "btn_next" a release would be passed over and the chain would stand still.
        nextButton_->setName(kNextName);
        nextButton_->addTouchEventListener([this](engine::Ref* sender, TouchType type) { uiTouchClickVoid(sender, type); });
    } else {
        ENGINE_LOG_WARN(kTag, "%s has no button btn_next; the steps cannot be moved on", UIButtonLayer::kLayoutFile);
    }

    setBackground(kBackground);

    model_ = engine::Sprite::create(kModelPicture);
    // Without its picture the model still carries the measuring step's tape and hints.
    if (model_ == nullptr) model_ = engine::Sprite::create();
    CMVisibleRect::setPosition(model_, kModelPoint, BORDER_NONE, BORDER_NONE);
    addToUILayer(model_, 0);
    model_->setScale(kModelScale);

    // The model has to exist by now, since the layer is built on it. If no layer can be made,
    // currentLayer_ stays null and the tour shortcuts refuse to act.
    if (MeasureLayer* measure = MeasureLayer::createWithModel(model_)) {
        setModelSprite(model_);
        wireStep(measure);
    } else {
        ENGINE_LOG_WARN(kTag, "the measuring step cannot be made");
    }

    tape_ = engine::Sprite::create(kTapePicture);
    if (tape_ != nullptr) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        tape_->setPosition(visible.width - kTapeInset, visible.height / 2);
        addToBgLayer(tape_, 0);
    }

    initBasket();

    overlay_ = UILayer::create(false);
    if (overlay_ != nullptr) {
        addToUILayer(overlay_, kOverlayZ);
        // The overlay's touches take the same path as the next button's. They are answered with
        // true unless the sender bears the next button's name and is being released.
        overlay_->setDelegate([this](engine::Ref* sender, TouchType type) { return uiTouchClick(sender, type); });
    }

    if (GuideLayer* guide = GuideLayer::create(GuideLayer::GUIDE_TAILOR)) {
        guide->setDelegate([this] { enterAction(); });
        addToUILayer(guide, kTopZ, 0);
    }

    initBottomPanel();
    return true;
}

void TailorScene::initBasket() {
    // The file must be registered before an armature can be created by name; the destructor takes
    // the registration back.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kBasketFile);
    basket_ = engine::Armature::create(kBasketName);
    if (basket_ == nullptr) return; // the armature reader has named the file
    basket_->setScale(kBasketBuildScale);
    // A missing bone is only reported. Later look-ups test for null, so the room goes on without
    // that part of the basket.
    for (const char* name : kBasketBones) {
        if (basket_->getBone(name) == nullptr) ENGINE_LOG_WARN(kTag, "%s has no bone \"%s\"", kBasketFile, name);
    }
    for (const char* name : {"basket", "top", "bottom", "shadow"}) {
        if (engine::Bone* b = bone(basket_, name)) b->setVisible(false);
    }
    // Besides being hidden the top is fully transparent, so making it visible again is not enough
    // to show it; its opacity must be raised too.
    if (engine::Bone* top = bone(basket_, "top")) top->setOpacity(0);
    NodeHelper::getInstance()->changeBoneSkin(basket_, "bottom", basketPicture("dress", 1));

    // Set before the position, because the offset below is worked out from the scale in force.
    basket_->setScale(kBasketScale);
    const engine::Size size = basket_->getContentSize();
    // The offset is half the width lost by scaling: a content width of 200 at scale 0.6 gives 200
    // * 0.5 * 0.4 = 40, negated.
    CMVisibleRect::setPosition(basket_, -(size.width * 0.5f * (1.0f - basket_->getScaleX())), 0.0f, BORDER_RIGHT,
                               BORDER_BOTTOM);
    addToUILayer(basket_, kBasketZ);
}

// Makes `layer` the current step. The step number comes from the layer itself, so its
// getTailStepType decides where the chain goes next. The name is what uiTouchClick searches for.
// The layer is added last, when its room and delegate are already set, since entering a running
// scene may start it at once.
void TailorScene::wireStep(TailBaseLayer* layer) {
    currentLayer_ = layer;
    currentStep_ = layer->getTailStepType();
    layer->setTailorScene(this);
    layer->setName(kStepName);
    layer->setFinshStepDelegate(
        [this](engine::Ref* sender, TailBaseLayer::TailStepType step) { stepFinished(sender, step); });
    addToContentLayer(layer, 0);
}

// ---- the stage ----

void TailorScene::onEnter() {
    StudioLayer::onEnter();
    // A tour's shortcut through a step: the step reports as if played, then the tour releases the next
    // button as a child would.
    engine::TourActions::add("tailor-finish-step", this, [this](std::string* problem) {
        // The decorating step is the end of the chain and has no next button to release, so it is
        // refused here along with a missing layer.
        if (currentLayer_ == nullptr || currentStep_ >= TailBaseLayer::kStepDecorate) {
            *problem = "no step here reports to the next button";
            return false;
        }
        stepFinished(currentLayer_, currentStep_);
        return true;
    });
    // The same with the next button released at once, so a driver walks to a deep step past whatever
    // covers the button (a popup, the panel). Refused while a step still slides in, when no button shows.
    engine::TourActions::add("tailor-next-step", this, [this](std::string* problem) {
        int sliding = 0;
        // The leaving and the arriving layer both carry the step name until the slide is over, so
        // a count of 2 means that a slide is running.
        for (engine::Node* child : contentLayer_->getChildren()) sliding += child->getName() == kStepName ? 1 : 0;
        if (sliding > 1) {
            *problem = "a step is still sliding in";
            return false;
        }
        if (currentLayer_ == nullptr || currentStep_ >= TailBaseLayer::kStepDecorate || nextButton_ == nullptr) {
            *problem = "no step here moves on to a next one";
            return false;
        }
        stepFinished(currentLayer_, currentStep_);
        // Acts as a release of the button that stepFinished has just shown, so the tour goes
        // through the same code as a player's tap.
        uiTouchClick(nextButton_, TouchType::ENDED);
        return true;
    });
    // onEnter may run more than once for the same room. The voice is kept to the first time, while
    // the screen event goes out on every entry.
    if (firstEntry_) {
        firstEntry_ = false;
        CMAudioUtil::getInstance()->playEffect(kEntryVoice);
    }
    Analytics::getInstance()->sendScreenEvent(kScreenName);
}

void TailorScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    AdsManager::getInstance()->showAds(ADS_TYPE_BANNER);
    // Counts of 0, 3 and 6 bring up the rating popup; 1, 2, 4 and 5 do not.
    if (GameData::getInstance()->getRateUsTime() % 3 == 0) {
        PopDialog::showInNode(this, kRateTitle, [] { VMQInternalLibManager::getInstance()->rateUs(); }, uiLayer_,
                              nullptr, kRateLayout);
    }
}

void TailorScene::onExit() {
    // The tour actions capture this room, so they are withdrawn before it leaves the stage and
    // cannot be run on a room that is gone.
    engine::TourActions::removeAll(this);
    StudioLayer::onExit();
}

bool TailorScene::onBackKeyDown() {
    // The scene change sits in the popup's callback, so the key press by itself leaves the room as
    // it is.
    PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), kLeaveTitle,
        [] { SingleTon<SceneEnterController>::getInstance()->enterMapScene(); }, uiLayer_, nullptr, kLeaveLayout);
    return true;
}

void TailorScene::beforeExitScene(const std::function<void()>& callback) {
    if (overlay_ != nullptr) overlay_->exitButton([callback] {
            if (callback) callback();
        });
}

// ---- the step chain ----

void TailorScene::stepFinished(engine::Ref*, TailBaseLayer::TailStepType) {
    // Neither argument is used: the step to move on from is read from currentStep_ when the button
    // is released.
    CMAudioUtil::getInstance()->playEffect(kReportSound);
    offerNextButton();
}

void TailorScene::offerNextButton() {
    if (nextButton_ == nullptr) return;
    // A step may report more than once. The old blink is stopped by its tag so that two never run
    // together, and the button is made visible afterwards because the blink may have been cut off
    // in a dark phase.
    nextButton_->stopActionByTag(kBlinkTag);
    engine::Action* blink = engine::Blink::create(kBlinkSeconds, kBlinks);
    blink->setTag(kBlinkTag);
    nextButton_->setVisible(true);
    nextButton_->setTouchEnabled(true);
    nextButton_->runAction(blink);
}

void TailorScene::uiTouchClickVoid(engine::Ref* sender, TouchType type) {
    uiTouchClick(sender, type);
}

bool TailorScene::uiTouchClick(engine::Ref* sender, TouchType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr || type != TouchType::ENDED || node->getName() != kNextName) return true;
    CMAudioUtil::getInstance()->playEffect(kNextSound);
    // During a slide two layers carry the step name; the one that came last is on stage.
    TailBaseLayer* onStage = nullptr;
    // The loop has no break on purpose of order: a later match replaces an earlier one. This
    // relies on wireStep adding every layer at the same z, which leaves the newest one last. With
    // no step layer at all onStage stays null, which translateLayer accepts.
    for (engine::Node* child : contentLayer_->getChildren()) {
        if (child->getName() == kStepName) onStage = dynamic_cast<TailBaseLayer*>(child);
    }
    node->setRotation(0.0f);
    node->setVisible(false);
    // currentStep_ goes over by value. wireStep overwrites it halfway through translateLayer,
    // which needs the finished step until its end.
    translateLayer(onStage, currentStep_);
    return false;
}

// Maps a finished step to the layer after it, so kStepMeasure gives the style layer and
// kStepSewing the decorating layer. Only the style layer needs model_, which must therefore
// outlive the measuring step.
TailBaseLayer* TailorScene::createStepLayer(int finishedStep) {
    switch (finishedStep) {
        case TailBaseLayer::kStepMeasure: {
            StyleLayer* style = StyleLayer::createWithModel(model_);
            if (style != nullptr) setModelSprite(model_);
            return style;
        }
        case TailBaseLayer::kStepStyle: return MaterialLayer::create();
        case TailBaseLayer::kStepMaterial: return SmoothLayer::create();
        case TailBaseLayer::kStepSmooth: return CutLayer::create();
        case TailBaseLayer::kStepCut: return SewingMachineLayer::create();
        case TailBaseLayer::kStepSewing: return DecorateLayer::create();
        default: return nullptr;
    }
}

void TailorScene::translateLayer(TailBaseLayer* oldLayer, int finishedStep) {
    // The button is put away before anything else, so it cannot be released again while the layers
    // change. If the next layer fails, offerNextButton brings it back.
    if (nextButton_ != nullptr) {
        nextButton_->stopActionByTag(kBlinkTag);
        nextButton_->setVisible(false);
        nextButton_->setTouchEnabled(false);
    }
    // Only measuring to sewing have a successor; a call for the decorating step ends here with the
    // button hidden.
    if (finishedStep < TailBaseLayer::kStepMeasure || finishedStep > TailBaseLayer::kStepSewing) return;

    // The style layer dresses the model the measuring step leaves, so that one is cleared first.
    if (finishedStep == TailBaseLayer::kStepMeasure) prepareRoom(finishedStep);
    TailBaseLayer* next = createStepLayer(finishedStep);
    // wireStep has not run yet, so currentStep_ and currentLayer_ still name the finished step and
    // another release of the button tries the same change again.
    if (next == nullptr) {
        ENGINE_LOG_WARN(kTag, "the step after step %d cannot be made; it stays on stage", finishedStep);
        offerNextButton();
        return;
    }
    // The other steps change the basket only now that the next layer exists, so a failed creation
    // leaves it untouched.
    if (finishedStep != TailBaseLayer::kStepMeasure) prepareRoom(finishedStep);
    // From here on currentStep_ is the new step, and showBottomPanel relies on that to choose the
    // text.
    wireStep(next);

    // Measuring gives way without a slide. The panel is raised directly, and onTranslateFinish is
    // not called for the style layer on this path.
    if (finishedStep == TailBaseLayer::kStepMeasure) {
        if (oldLayer != nullptr) oldLayer->removeFromParentAndCleanup(true);
        showBottomPanel();
        return;
    }

    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // The layer starts one screen to the right of its resting place: with a width of 640 and a
    // rest at x 0 it begins at 640, and the move by -640 ends at 0.
    next->setPosition(next->getPosition() + engine::Vec2(width, 0.0f));
    // The panel is raised before onTranslateFinish, so a layer already finds getGuideShow true in
    // that call. The action runs on `next` itself, so the captured pointer is valid whenever the
    // callback fires.
    next->runAction(engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, engine::Vec2(-width, 0.0f)),
                                             engine::CallFunc::create([this] { showBottomPanel(); }),
                                             engine::CallFunc::create([this, next] { translateFinish(next); })));
    if (oldLayer == nullptr) return;
    // The leaving step is done: nothing on it answers touches on the way out.
    getEventDispatcher()->pauseEventListenersForTarget(oldLayer, true);
    // After the style step the model must stay until the layer showing garments on it is off
    // screen, so its release waits for the end of the slide.
    const bool releasesModel = finishedStep == TailBaseLayer::kStepStyle;
    // Moves in step with the arriving layer, by the same distance in the same time. RemoveSelf has
    // to be last, because it takes away the node on which the sequence runs.
    oldLayer->runAction(engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, engine::Vec2(-width, 0.0f)),
                                                 engine::CallFunc::create([this, releasesModel] {
                                                     if (releasesModel) releaseModel();
                                                 }),
                                                 engine::RemoveSelf::create()));
}

void TailorScene::prepareRoom(int finishedStep) {
    switch (finishedStep) {
        case TailBaseLayer::kStepMeasure:
            if (model_ != nullptr) {
                // The measuring step's last zoom back may still run; the style step wants scale 1 at once.
                model_->stopAllActions();
                model_->removeAllChildrenWithCleanup(true);
                model_->setScale(1.0f);
            }
            // Hidden but not removed, so tape_ and getTape stay valid for the life of the room.
            if (tape_ != nullptr) tape_->setVisible(false);
            break;
        case TailBaseLayer::kStepStyle:
            // The style layer shows its garments on the model until it has slid out; the model goes then.
            break;
        case TailBaseLayer::kStepMaterial:
            // Both visibility and opacity are cleared, so whatever brings a bone back has to
            // restore the two of them.
            for (const char* name : {"top", "bottom", "basket", "shadow", "material"}) {
                if (engine::Bone* b = bone(basket_, name)) {
                    b->setVisible(false);
                    b->setOpacity(0);
                }
            }
            raiseFabricDim();
            break;
        case TailBaseLayer::kStepSmooth:
            // Matters only if the opacity has been raised since the end of the fabric step, which
            // set it to 0.
            if (engine::Bone* material = bone(basket_, "material")) material->setOpacity(0);
            break;
        case TailBaseLayer::kStepSewing:
            if (nextButton_ != nullptr) {
                nextButton_->setVisible(false);
                nextButton_->setTouchEnabled(false);
            }
            break;
        default:
            break;
    }
}

// The scene graph owns the sprite and may free it on removal, so the pointer is cleared at once.
// That also makes a second call harmless.
void TailorScene::releaseModel() {
    if (model_ == nullptr) return;
    model_->removeFromParentAndCleanup(true);
    model_ = nullptr;
}

// Fades in to 160 during the first second, holds for another and then removes itself, so no
// pointer to it is kept.
void TailorScene::raiseFabricDim() {
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    dim->setOpacity(0);
    NodeHelper::getInstance()->setLayerColorCenterOfScreen(dim);
    NodeHelper::getInstance()->addNodeEvent(dim, nullptr, true);
    addToUILayer(dim, kFabricDimZ);
    dim->runAction(engine::Sequence::create(engine::FadeTo::create(kDimSeconds, kFabricDimOpacity),
                                            engine::DelayTime::create(kDimSeconds), engine::RemoveSelf::create()));
}

// The cast turns a null node or one that is not a step layer into null, and the call is then
// skipped.
void TailorScene::translateFinish(engine::Node* node) {
    if (auto* layer = dynamic_cast<TailBaseLayer*>(node)) layer->onTranslateFinish();
}

// ---- the instruction panel ----

void TailorScene::initBottomPanel() {
    panelDim_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, kPanelDimOpacity));
    NodeHelper::getInstance()->setLayerColorCenterOfScreen(panelDim_);
    addToUILayer(panelDim_, kTopZ);
    panelDim_->setVisible(false);

    engine::Sprite* board = engine::Sprite::create(kBoardPicture);
    if (board == nullptr) board = engine::Sprite::create();
    const engine::Size boardSize = board->getContentSize();
    // The board waits one height below its resting place: a board 300 high starts at -300, and the
    // move by +300 in showBottomPanel takes it to 0.
    CMVisibleRect::setPosition(board, 320.0f, -boardSize.height, BORDER_NONE, BORDER_BOTTOM);
    // Showing and hiding find the board, its text and its model by these names; no members point
    // to them.
    board->setName(kBottomBgName);
    panelDim_->addChild(board);

    if (engine::Sprite* text = engine::Sprite::create(textPicture(1))) {
        text->setPosition(boardSize.width * 0.5f + 35.0f, boardSize.height * 0.5f + 50.0f);
        text->setName(kBottomTextName);
        board->addChild(text);
    }
    if (engine::Sprite* small = engine::Sprite::create(kPanelModelPicture)) {
        const engine::Size size = small->getContentSize();
        CMVisibleRect::setPosition(small, size.width / 2 - 10.0f, size.height / 2 + 20.0f, BORDER_NONE, BORDER_NONE);
        small->setName(kBottomModelName);
        board->addChild(small, kBoardModelZ);
    }

    NodeHelper::getInstance()->addNodeEvent(
        panelDim_,
        [this](NodeHelper::_EventParams params) {
            // Reacts to the press and not to the release, so the panel starts to close as soon as
            // it is touched.
            if (params.isTouchBegan()) hideBottomPanel();
        },
        true);
}

void TailorScene::showBottomPanel() {
    if (panelDim_ == nullptr) return;
    setGuideShow(true);
    engine::Node* board = panelDim_->getChildByName(kBottomBgName);
    if (board == nullptr) return;
    if (auto* text = dynamic_cast<engine::Sprite*>(board->getChildByName(kBottomTextName))) {
        // Pictures count from 1 and steps from 0, so step 1 shows "text_2.png".
        text->setTexture(textPicture(static_cast<int>(currentStep_) + 1));
    }
    // A closing that is still running would hide the panel again at its end.
    panelDim_->stopAllActions();
    panelDim_->setVisible(true);
    panelDim_->runAction(engine::FadeTo::create(kPanelSeconds, kPanelDimOpacity));

    const float height = board->getContentSize().height;
    board->stopAllActions();
    // The move is relative, so a board caught halfway through closing would end too high: from
    // -150 a move by 300 leads to 150. The callback then sets it exactly to 0.
    board->runAction(engine::Sequence::create(
        engine::MoveBy::create(kPanelSeconds, engine::Vec2(0.0f, height)),
        engine::CallFunc::create([board] { CMVisibleRect::setPosition(board, 320.0f, 0.0f, BORDER_NONE, BORDER_BOTTOM); })));
    if (engine::Node* small = board->getChildByName(kBottomModelName)) {
        small->stopAllActions();
        small->runAction(engine::Sequence::create(engine::DelayTime::create(kPanelModelDelay),
                                                  engine::Place::create(kPanelModelPoint)));
    }
}

void TailorScene::hideBottomPanel() {
    if (panelDim_ == nullptr) return;
    // Cleared at the start of the closing, so getGuideShow is already false while the board is
    // still going down.
    setGuideShow(false);
    CMAudioUtil::getInstance()->stopAllEffect();
    engine::Node* board = panelDim_->getChildByName(kBottomBgName);
    if (board != nullptr) {
        const float height = board->getContentSize().height;
        board->stopAllActions();
        // As in showing, the callback corrects the end of a relative move, here to exactly one
        // height below the border, ready for the next showing.
        board->runAction(engine::Sequence::create(
            engine::MoveBy::create(kPanelSeconds, engine::Vec2(0.0f, -height)),
            engine::CallFunc::create([board, height] {
                CMVisibleRect::setPosition(board, 320.0f, -height, BORDER_NONE, BORDER_BOTTOM);
            })));
        if (engine::Node* small = board->getChildByName(kBottomModelName)) {
            small->stopAllActions();
            small->runAction(engine::Sequence::create(
                engine::DelayTime::create(kPanelModelDelay),
                engine::MoveBy::create(kPanelSeconds, engine::Vec2(0.0f, -kPanelModelDrop)),
                engine::Place::create(kPanelModelPoint - engine::Vec2(0.0f, kPanelModelDrop))));
        }
    }
    panelDim_->stopAllActions();
    // The dim already has this opacity, so the fade serves as a 0.25 s wait: Hide comes only after
    // the board has slid out.
    panelDim_->runAction(engine::Sequence::create(engine::FadeTo::create(kPanelSeconds, kPanelDimOpacity),
                                                  engine::Hide::create()));
}

// ---- the basket ----

void TailorScene::changeBasketDress(int dress, int top, int bottom) {
    if (basket_ == nullptr) return;
    NodeHelper::getInstance()->changeBoneSkin(basket_, "dress", basketPicture("dress", dress));
    NodeHelper::getInstance()->changeBoneSkin(basket_, "top", basketPicture("top", top));
    NodeHelper::getInstance()->changeBoneSkin(basket_, "bottom", basketPicture("bottom", bottom));
}

// The bone is called "material" but its pictures are named after "cloth": material 4 loads
// "cloth_4.png".
void TailorScene::changeBasketMaterial(int material) {
    if (basket_ == nullptr) return;
    NodeHelper::getInstance()->changeBoneSkin(basket_, "material", basketPicture("cloth", material));
}
