/*
 * Builds the cover from a title layout, a background, a play layout, a looping character and two
 * corner buttons, then drives it through the scene callbacks. init does all the building; sound,
 * analytics and the banner wait for onEnter, and the title animation and the one interstitial wait
 * for the end of the transition. Every way to play ends in gotoNextScene, which lets a cover leave
 * only once. The first-cover flag is static and so outlives each cover.
 */
#include "scene/HomeScene.h"

#include <algorithm>

#include "AppConfig.h"
#include "component/helper/UtilSet.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/app/Application.h"
#include "engine/app/UrlOpener.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutComponent.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "framework/PopDialog.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/moregame/VMQMoreGameButton.h"
#include "platform/moregame/VMQMoreGameManager.h"
#include "platform/system/VMQInternalLibManager.h"
#include "scene/SceneEnterController.h"

namespace {

constexpr const char* kLogoStandbyKey = "home_logo_standby";
constexpr const char* kQuitLayout = "popup.csb";
constexpr const char* kRateLayout = "popup_rate.csb";
constexpr const char* kQuitTitle = "title";
constexpr const char* kRateTitle = "rate";
constexpr int kMoreGameZ = 200;
// The cross-promotion button's corner: in from the right edge, and its centre above half its height.
constexpr float kMoreGameRightMargin = 18.0f;
constexpr float kMoreGameRaise = 88.0f;
// The character stands on a design point below the design area; its art reaches up into the screen.
constexpr float kCharacterX = 158.0f;
constexpr float kCharacterY = -150.0f;
constexpr float kPrivacyMargin = 20.0f;

// The buttons act on release alone; a press, a move or a cancelled touch does nothing.
bool released(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

// Keeps a node placed in its parent's corner there when the screen changes its size (a desktop window).
void pinToCorner(engine::Node* node, engine::ui::LayoutComponent::HorizontalEdge horizontal,
                 engine::ui::LayoutComponent::VerticalEdge vertical) {
    // The margins are taken from where the node stands now, so it must have its position and its
    // parent before this is called. Without a parent nothing is pinned.
    engine::Node* parent = node->getParent();
    if (parent == nullptr) return;
    engine::ui::LayoutComponent* pin = engine::ui::LayoutComponent::bindLayoutComponent(node);
    pin->setHorizontalEdge(horizontal);
    pin->setVerticalEdge(vertical);
    pin->captureMargins(parent->getContentSize());
}

} // namespace

bool HomeScene::isFirstHome_ = false;

engine::Scene* HomeScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    HomeScene* cover = HomeScene::create();
    // Unlike a bare scene with nothing on it, null tells the caller to stay where it is;
    // LaunchScene checks for this before it replaces itself.
    if (cover == nullptr) return nullptr;
    scene->addChild(cover);
    return scene;
}

HomeScene* HomeScene::create() {
    auto* cover = new HomeScene();
    if (cover->init()) {
        cover->autorelease();
        return cover;
    }
    delete cover;
    return nullptr;
}

HomeScene::~HomeScene() = default;

bool HomeScene::init() {
    // The title layout is the one part the cover can't do without. The parts added below each
    // return early when their own file or node is missing, and the cover goes on without them.
    if (!initWithCSBFile(kLogoLayout)) return false;
    setBackground(kBackground);
    // Has to follow setBackground, since it scales the sprite that call puts in place.
    fillScreenWithBackground();
    addMoreGameButton();
    addPlayLayout();
    addCharacter();
    addPrivacyButton();
    return true;
}

void HomeScene::fillScreenWithBackground() {
    // Screens longer than the picture (20:9 phones) would show bands above and below it.
    engine::Sprite* background = getBackgroundSprite();
    if (background == nullptr) return;
    const engine::Size& picture = background->getContentSize();
    // Guards the divisions below against a picture without a size.
    if (picture.width <= 0.0f || picture.height <= 0.0f) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The larger ratio covers both directions while keeping the picture's proportions, and the 1
    // stops it from ever shrinking. A 1000 x 500 picture on a 1200 x 540 screen has ratios 1.2 and
    // 1.08, so it is scaled by 1.2 and the surplus height runs off the screen.
    const float scale = std::max({1.0f, visible.width / picture.width, visible.height / picture.height});
    background->setScale(scale);
}

void HomeScene::addMoreGameButton() {
    VMQMoreGameButton* button = VMQMoreGameButton::create(false);
    if (button == nullptr) return;
    const engine::Size& size = button->getButtonSize();
    button->setName(kMoreGameButtonName);
    // Worked from the button's centre: on a layer 1136 wide, a 100 x 80 button is centred at x =
    // 1136 - 18 - 50 = 1068 and y = 40 + 88 = 128.
    button->setPosition(getContentSize().width - kMoreGameRightMargin - size.width * 0.5f,
                        size.height * 0.5f + kMoreGameRaise);
    button->setClickCall([this](VMQMoreGameButton*) { clickedMoreGameButton(); });
    addChild(button, kMoreGameZ);
    pinToCorner(button, engine::ui::LayoutComponent::HorizontalEdge::RIGHT,
                engine::ui::LayoutComponent::VerticalEdge::BOTTOM);
}

void HomeScene::addPlayLayout() {
    engine::Node* play = engine::LayoutLoader::createNode(kPlayLayout);
    if (play == nullptr) return; // the loader has logged the file
    // The layout is stretched to the visible area first, then doLayout places its children by that
    // new size. The other way round they would keep the positions for the size stored in the file.
    play->setContentSize(engine::Director::getInstance()->getVisibleSize());
    engine::ui::Helper::doLayout(play);
    addToUILayer(play, 0, 0);

    if (engine::ActionTimeline* timeline = engine::LayoutLoader::createTimeline(kPlayLayout)) {
        play->runAction(timeline);
        // The callbacks run later, so they hold their own reference to the timeline. "in" plays
        // once, and after kPlayStandbyDelay "standby" takes over and loops.
        engine::RefPtr<engine::ActionTimeline> held(timeline);
        runAction(
            engine::Sequence::create(engine::CallFunc::create([held] { held->play("in", false); }),
                                     engine::DelayTime::create(kPlayStandbyDelay),
                                     engine::CallFunc::create([held] { held->play("standby", true); })));
    }

    findViewByName<engine::ui::Button>(play, kPlayButton, [this](engine::Ref*, TouchType type) {
        if (released(type)) gotoNextScene();
    });
    findViewByName<engine::ui::Button>(play, kRateButton, [this](engine::Ref*, TouchType type) {
        // Rating does not touch `leaving_`, so play still works once the dialog is closed.
        if (!released(type)) return;
        CMAudioUtil::getInstance()->playEffect(kClickSound);
        PopDialog::showInNode(
            this, kRateTitle, [] { VMQInternalLibManager::getInstance()->rateUs(); }, getUILayer(), nullptr,
            kRateLayout);
    });
}

void HomeScene::addCharacter() {
    engine::SkeletonAnimation* character =
        engine::SkeletonAnimation::create(kSkeletonJson, kSkeletonAtlas, 1.0f);
    if (character == nullptr) return; // the skeleton loader has logged the file; the cover goes on without
    character->setName(kCharacterName);
    CMVisibleRect::setPosition(character, kCharacterX, kCharacterY);
    addToContentLayer(character, 0);
    // Each round queues one unlooped run of the animation and then waits, so kCharacterInterval
    // counts from start to start. The cast holds because this action runs on the character itself,
    // and CallFuncN passes the node it runs on.
    character->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFuncN::create([](engine::Node* node) {
            static_cast<engine::SkeletonAnimation*>(node)->addAnimation(0, kSkeletonAnimation, false);
        }),
        engine::DelayTime::create(kCharacterInterval))));
}

void HomeScene::addPrivacyButton() {
    engine::ui::Button* privacy = engine::ui::Button::create(kPrivacyPicture);
    if (privacy == nullptr) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    privacy->setName(kPrivacyButtonName);
    // With the anchor at the top left, the margin is measured from the button's own corner: on a
    // screen 640 high its top edge lies at y = 620.
    privacy->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    privacy->setPosition(engine::Vec2(kPrivacyMargin, visible.height - kPrivacyMargin));
    privacy->addTouchEventListener([](engine::Ref*, TouchType type) {
        if (!released(type)) return;
        // Only web addresses are handed over; a refused or failed open leaves the cover as it is.
        if (engine::Application* app = engine::Application::getInstance()) {
            app->openURL(AppConfig::kPrivacyPolicyUrl);
        } else {
            engine::UrlOpener::open(AppConfig::kPrivacyPolicyUrl);
        }
    });
    addToUILayer(privacy, 0, 0);
    pinToCorner(privacy, engine::ui::LayoutComponent::HorizontalEdge::LEFT,
                engine::ui::LayoutComponent::VerticalEdge::TOP);
}

void HomeScene::onEnter() {
    StudioLayer::onEnter();
    CMAudioUtil* audio = CMAudioUtil::getInstance();
    audio->playBackGroundMusic(kMusic);
    audio->playEffect(kTitleSound);
    Analytics::getInstance()->sendScreenEvent(kScreenName);
    AdsManager::getInstance()->showAds(ADS_TYPE_BANNER);
}

void HomeScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // The title layout may come without a timeline; the interstitial below doesn't depend on it.
    if (engine::ActionTimeline* timeline = getActionTimeLine()) {
        timeline->play("in", false);
        engine::RefPtr<engine::ActionTimeline> held(timeline);
        // "standby" is played unlooped and started afresh by the timer, which leaves a rest
        // between two runs. The callback keeps the timeline alive for as long as it is scheduled.
        schedule([held](float) { held->play("standby", false); }, kLogoStandbyInterval, kLogoStandbyKey);
    }
    // Despite its name the flag is false until the first cover has got here, and true from then
    // on. It belongs to the class, so a cover made after a visit to the map finds it set and skips
    // the interstitial.
    if (!isFirstHome_) {
        isFirstHome_ = true;
        AdsManager::getInstance()->showAds(ADS_TYPE_INTERSTITIAL);
    }
}

void HomeScene::onExit() {
    // No download notice may reach the cover's button once the cover has left.
    VMQMoreGameManager::getInstance()->setDelegate(nullptr);
    StudioLayer::onExit();
}

void HomeScene::gotoNextScene() {
    // Nothing in this file sets the flag back: a cover that has begun to leave stays that way, and
    // returning home means a new cover.
    if (leaving_) return;
    leaving_ = true;
    CMAudioUtil::getInstance()->playEffect(kClickSound);
    // The callback captures nothing, so it doesn't depend on this cover still being there when the
    // delay is over.
    UtilSet::getInstance()->delayInvoked(
        kPlayDelay, [](float) { SingleTon<SceneEnterController>::getInstance()->enterMapScene(); });
}

void HomeScene::clickedMoreGameButton() {
    VMQMoreGameManager::getInstance()->show(MORE_GAME_ANIMATION_SLIDE, nullptr);
    CMAudioUtil::getInstance()->playEffect(kClickSound);
}

void HomeScene::onButtonClick(engine::Ref* /*sender*/, TouchType type) {
    if (released(type)) gotoNextScene();
}

bool HomeScene::onBackKeyDown() {
    ENGINE_LOG_INFO("HomeScene", "back key: asking \"%s\"", kQuitTitle);
    // Shown on the running scene rather than on this layer. The game ends only from the dialog's
    // callback, so pressing the key alone never quits.
    PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), kQuitTitle,
        [] { engine::Director::getInstance()->end(); }, getUILayer(), nullptr, kQuitLayout);
    return true;
}
