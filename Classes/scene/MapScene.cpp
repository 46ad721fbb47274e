/*
 * Shows a wide town map in a horizontal scroll view, with an animated character and an invisible
 * touch area for each of five places. init builds the scroll view first, because pictures,
 * characters and hot spots all hang on its map node. The first visit of a run starts at the right
 * end and pans left with the screen locked; later visits start at the left and pan on a timer
 * until the first touch. A tapped hot spot locks the screen, plays its effects and, after a delay,
 * calls the SceneEnterController method from its table row.
 */
#include "scene/MapScene.h"

#include <cstdio>
#include <string>

#include "component/helper/GameHelper.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystemQuad.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "framework/PopDialog.h"
#include "framework/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "scene/SceneEnterController.h"
#include "scene/ScrollViewEx.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "MapScene";
constexpr const char* kScreenName = "quenby2.0_map";
constexpr const char* kLeaveTitle = "title2";
constexpr const char* kMusic = "sound/bg/home.mp3";
constexpr const char* kGuideVoice = "guide/map.wav";
constexpr const char* kSparkle = "particle/map_enter4.plist";
constexpr const char* kSkeletonPattern = "studio/animation/map/model_%d/skeleton.json";
constexpr const char* kAtlasPattern = "studio/animation/map/model_%d/skeleton.atlas";
constexpr const char* kCharacterAnimation = "animation";
constexpr float kMapNodeX = -50.0f;
constexpr float kPhotoCharacterScale = 0.55f;
constexpr int kHotSpotZ = 20;
// Ahead of every scene-graph listener, so it sees the first touch even while the lock swallows it.
constexpr int kPanStopperPriority = -1;

// `skeleton` places the character and `centre` the touch area, separately, since the two needn't
// coincide. `enter` is a pointer to the controller method that opens the place.
struct HotSpot {
    const char* name;
    engine::Vec2 skeleton;
    engine::Vec2 centre;
    engine::Size size;
    int characterZ;
    void (SceneEnterController::*enter)();
};

// Map-node points; a hot spot's centre lies at its position.
const HotSpot kHotSpots[MapScene::kHotSpotCount] = {
    {"tailor", {676, 425}, {676, 760}, {130, 280}, 0, &SceneEnterController::enterTailorSceneWithCross},
    {"bag", {986, -130}, {986, 340}, {130, 440}, 20, &SceneEnterController::enterBagSceneWithCross},
    {"dress", {1295, 385}, {1310, 690}, {105, 490}, 0, &SceneEnterController::enterDressSceneWithCross},
    {"card", {1845, -25}, {1940, 365}, {175, 560}, 20, &SceneEnterController::enterCardSceneWithCross},
    {"photo", {2210, 300}, {2240, 695}, {110, 610}, 0, &SceneEnterController::enterPhotoSceneWithCross},
};

// A still picture of the map, placed by its lower left corner in map-node points.
struct Piece {
    const char* picture;
    engine::Vec2 position;
    int z;
};

// The z values interleave with the characters: one at 0 stands behind the pieces at 10, one at 20
// in front of those but still behind the bag piece at 30.
const Piece kPieces[] = {
    {"bg/map.png", {0, 0}, 0},
    {"bg/map/makebag.png", {100, 29}, 30},
    {"bg/map/makecard.png", {1402, 97}, 10},
    {"bg/map/makecloes.png", {500, 350}, 10},
};

std::string modelPath(const char* pattern, int model) {
    char path[96];
    std::snprintf(path, sizeof path, pattern, model);
    return path;
}

} // namespace

// False until the first map of the run has finished its enter transition, then true for every
// later map.
bool MapScene::firstIn_ = false;

engine::Scene* MapScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    if (MapScene* map = MapScene::create()) scene->addChild(map);
    return scene;
}

MapScene* MapScene::create() {
    auto* layer = new MapScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MapScene::~MapScene() {
    // The listener is registered by priority and not tied to a node, so it has to be taken out by
    // hand; its callback uses `this`. It is null when init stopped early.
    if (panStopper_) getEventDispatcher()->removeEventListener(panStopper_.get());
}

bool MapScene::init() {
    if (!CFLayer::init()) return false;
    // The order matters: the scroll view creates the map node the other two need. The pictures
    // come before the characters, so a character at z 0 is drawn over the map picture, which is
    // also at 0.
    initScrollView();
    initElements();
    initAnimation();

    buttons_ = UIButtonLayer::create(UIButtonLayer::kLayoutFile, true);
    if (buttons_ != nullptr) {
        buttons_->setMapBtnVisable(false);
        buttons_->setNextBtnVisable(false);
        addToUILayer(buttons_, 0, 0);
    }

    // The first touch of a visit ends the automatic panning for the rest of it.
    panStopper_ = engine::EventListenerTouchOneByOne::create();
    // The stopper only watches. The same touch still goes on to the scroll view and the hot spots.
    panStopper_->setSwallowTouches(false);
    panStopper_->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        unschedule(kPanKey);
        panStopper_->setEnabled(false);
        return true;
    };
    getEventDispatcher()->addEventListenerWithFixedPriority(panStopper_.get(), kPanStopperPriority);
    return true;
}

void MapScene::initScrollView() {
    const float scale = GameHelper::getInstance()->getScale();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    scrollView_ = ScrollViewEx::create();
    // Leaves the map node unmade, which makes initElements and initAnimation return at once; the
    // layer itself still comes up.
    if (scrollView_ == nullptr) return;
    scrollView_->setContentSize(visible);
    scrollView_->setInnerContainerSize(engine::Size(scale * kMapSpan - 10.0f, visible.height * scale));
    scrollView_->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    scrollView_->setClippingEnabled(false);
    scrollView_->setScrollBarEnabled(false);
    scrollView_->setBounceEnabled(false);
    CMVisibleRect::setPosition(scrollView_, 0.0f, 0.0f, BORDER_LEFT, BORDER_BOTTOM);
    addToContentLayer(scrollView_, 0);
    // Needs the container size set above, because the right end depends on it.
    jumpToStart();

    mapNode_ = engine::Node::create();
    mapNode_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    mapNode_->setPosition(kMapNodeX, 0.0f);
    // Everything on the node keeps its unscaled map point. At a scale of 0.5 the tailor's centre
    // (676, 760) lies at x = 338 - 50 = 288 and y = 380 in the container.
    mapNode_->setScale(scale);
    scrollView_->addChild(mapNode_);
}

void MapScene::jumpToStart() {
    if (scrollView_ == nullptr) return;
    // Called from init and again from onEnter. The flag changes only after the transition, so both
    // calls of a first visit choose the right end, where the opening pan begins.
    if (firstIn_) {
        scrollView_->jumpToLeft();
    } else {
        scrollView_->jumpToRight();
    }
}

void MapScene::initElements() {
    if (mapNode_ == nullptr) return;
    for (const Piece& piece : kPieces) {
        engine::Sprite* sprite = engine::Sprite::create(piece.picture);
        if (sprite == nullptr) continue;
        sprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        sprite->setPosition(piece.position);
        mapNode_->addChild(sprite, piece.z);
    }
}

void MapScene::initAnimation() {
    if (mapNode_ == nullptr) return;
    // The row number serves three ends: it is the hot spot's tag, the index touchLayerCall reads
    // back, and, plus one, the number of the model folder. "photo" has tag 4 and loads model_5.
    // Reordering the table therefore changes which character stands where.
    for (int tag = 0; tag < kHotSpotCount; ++tag) {
        const HotSpot& spot = kHotSpots[tag];
        const int model = tag + 1;
        // A character whose files are missing is left out (the skeleton logs which); its hot spot still
        // works.
        if (engine::SkeletonAnimation* character = engine::SkeletonAnimation::create(
                modelPath(kSkeletonPattern, model), modelPath(kAtlasPattern, model), 1.0f)) {
            character->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            character->setPosition(spot.skeleton);
            // Tag 4 is the "photo" row, the one character that is drawn smaller.
            if (tag == 4) character->setScale(kPhotoCharacterScale);
            mapNode_->addChild(character, spot.characterZ);
            character->setAnimation(0, kCharacterAnimation, true);
        }

        // Fully transparent: it is there to be touched, not seen.
        TouchLayer* hotSpot = TouchLayer::create(spot.size, engine::Color4B(0, 0, 0, 0));
        if (hotSpot == nullptr) continue;
        hotSpot->setPosition(spot.centre);
        hotSpot->setName(spot.name);
        mapNode_->addChild(hotSpot, kHotSpotZ, tag);
        hotSpot->setTouchEventCallBack(
            [this](TouchLayer* layer, TouchLayer::TouchEventType type) { touchLayerCall(layer, type); });
    }
}

void MapScene::onEnter() {
    CFLayer::onEnter();
    jumpToStart();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    Analytics::getInstance()->sendScreenEvent(kScreenName);
    AdsManager::getInstance()->showAds(ADS_TYPE_BANNER);
}

void MapScene::onEnterTransitionDidFinish() {
    CFLayer::onEnterTransitionDidFinish();
    if (buttons_ != nullptr) buttons_->playEnterAction();
    CMAudioUtil::getInstance()->playEffect(kGuideVoice);
    // Repeat visits get the timed pan, registered under kPanKey so that the touch listener can
    // cancel it by that key. The return keeps them clear of the lock and the opening pan below.
    if (firstIn_) {
        schedule([this](float dt) { updateScrollMap(dt); }, kPanInterval, engine::kRepeatForever,
                 kFirstPanDelay, kPanKey);
        return;
    }
    firstIn_ = true;
    if (scrollView_ != nullptr) scrollView_->scrollToLeft(kFirstPanSeconds, false);
    // Starts update, which locks the screen as soon as it can; it can't simply be done here, for
    // the reason given there.
    scheduleUpdate();
    // Lasts as long as the scroll started above, so the lock is lifted when the left end is
    // reached. The unlock stands outside the null check and happens without a scroll view too.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kFirstPanSeconds), engine::CallFunc::create([this] {
            if (scrollView_ != nullptr)
                scrollView_->scrollToPercentHorizontal(0.0f, kUnlockScrollSeconds, true);
            GameHelper::getInstance()->unLockScreen();
        })));
}

void MapScene::onExit() {
    CFLayer::onExit();
}

void MapScene::update(float) {
    // During the enter transition the running scene is the transition; the lock must go on the map's own.
    if (engine::Director::getInstance()->getRunningScene() != getScene()) return;
    GameHelper::getInstance()->lockScreen();
    // One lock is enough. Staying scheduled would lock again on every frame, even after the
    // opening pan has unlocked the screen.
    unscheduleUpdate();
}

void MapScene::updateScrollMap(float) {
    runAction(engine::CallFunc::create([this] {
        if (scrollView_ == nullptr) return;
        if (panRight_) {
            scrollView_->scrollToRight(kPanSeconds, false);
            panRight_ = false;
        } else {
            scrollView_->scrollToLeft(kPanSeconds, false);
        }
    }));
}

void MapScene::touchLayerCall(TouchLayer* layer, TouchLayer::TouchEventType type) {
    if (type != TouchLayer::TouchEventType::ENDED || layer == nullptr) return;
    const int tag = layer->getTag();
    // The tag indexes the table below, so anything outside it is turned away before the screen is
    // locked.
    if (tag < 0 || tag >= kHotSpotCount) return;

    // Locked first, so that no second tap can start another change during the delay.
    GameHelper::getInstance()->lockScreen();
    // Freezes a pan in progress where it is.
    if (scrollView_ != nullptr) scrollView_->unscheduleUpdate();
    engine::androidLog(kLogDebug, kTag, "touch ~~~ %d", tag);

    if (engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create(kSparkle)) {
        const engine::Size& size = layer->getContentSize();
        // The sparkle is a child of the hot spot, so half its size is its middle wherever it lies
        // on the map.
        sparkle->setPosition(size.width * 0.5f, size.height * 0.5f);
        layer->addChild(sparkle);
    }
    // The file is named after the table row: "bag" plays map/bag.wav.
    CMAudioUtil::getInstance()->playEffect(std::string("map/") + kHotSpots[tag].name + ".wav");

    // Copied out so that the delayed call carries only the method pointer, not the touched layer.
    auto enter = kHotSpots[tag].enter;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kEnterDelay),
        engine::CallFunc::create([enter] { (SingleTon<SceneEnterController>::getInstance()->*enter)(); })));
}

bool MapScene::onBackKeyDown() {
    ENGINE_LOG_INFO(kTag, "back key: asking \"%s\"", kLeaveTitle);
    // Leaving happens only from the dialog's callback; until then the map stays as it is.
    // Returning true consumes the key.
    PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), kLeaveTitle,
        [] { SingleTon<SceneEnterController>::getInstance()->enterHomeScene(); }, getUILayer(), nullptr,
        "popup.csb");
    return true;
}
