/*
 * Runs the dress-up room, from its layout and model to the worn outfit and the unlocking of items.
 * A category button fills the grid and slides its panel in; a tap on an item either dresses the
 * model and records the choice in GameData, or, when the item is locked, goes to the reward flow.
 * That flow answers through a custom event, after which the grid is refreshed and the item
 * sparkles. Ready-made and tailored garments share slots, so dressing one kind also updates the
 * records of the other. Busy flags and delayed actions on the layer keep sounds, particles and
 * panel moves from piling up.
 */
#include "dressup/DressUpScene.h"

#include <algorithm>
#include <cstdio>

#include "component/helper/GameData.h"
#include "component/helper/NodeHelper.h"
#include "component/helper/RewardManager.h"
#include "component/helper/UtilSet.h"
#include "dressup/DressingRule.h"
#include "dressup/SpineUtils.h"
#include "engine/action/BezierTo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "framework/PopDialog.h"
#include "framework/RewardAdsInfo.h"
#include "framework/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/system/VMQInternalLibManager.h"
#include "scene/SceneEnterController.h"
#include "tailor/TailorData.h"
#include "widgets/GridView.h"
#include "widgets/RewardGridAdapter.h"

// Each name is used twice: to find the button in the layout and, after a tap, as the category,
// which leads to the icon folder and the slots. A button renamed in the layout must be renamed
// here and in the content too.
const std::vector<std::string> btnName = {"diy", "hair", "top", "bottom", "tie", "dress", "coat", "socks", "shoes", "bag"};

namespace {

constexpr const char* kTag = "DressUpScene";
constexpr const char* kSource = "jni/../../../Classes/scene/DressUpScene";
constexpr const char* kBackground = "content/bg/dress_bg.png";
constexpr const char* kAnimation = "animations";
constexpr const char* kIconBase = "content/dress/dizuo.png";
constexpr const char* kLockPicture = "dress/lock_reward.png";
constexpr const char* kFramePicture = "ui/item_border.png";
constexpr const char* kChangeDress = "particle/dress/change_dress.plist";
constexpr const char* kChangeDeco = "particle/dress/dress_deco.plist";
constexpr const char* kSparkle = "particle/signature.plist";
constexpr const char* kMusic = "bg/bag.mp3";
constexpr const char* kGuideVoice = "guide/dress.wav";
constexpr const char* kScreenName = "quenby2.0_core_dressup";
constexpr const char* kCategorySound = "sound/tool/select7.mp3";
constexpr const char* kWornSound = "sound/ui/button_common2.mp3";
constexpr const char* kMagicSound = "ui/magic.mp3";
constexpr const char* kPanelSound = "ui/button_common.mp3";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
constexpr float kTailoredIconFill = 0.8f;
constexpr float kHideGridDelay = 0.5f;
constexpr float kSparkleSeconds = 1.5f;
// The first two orders are in the UI layer, where the slot decoration lies above the corner
// buttons; kSparkleZ counts only among the children of one item card.
constexpr int kUIZ = 100;
constexpr int kDecoZ = 200;
constexpr int kSparkleZ = 50;
const engine::Vec2 kModelPoint(260.0f, 25.0f);

// Some sounds are listed twice, which under an even pick makes them twice as likely as the others.
const std::vector<std::string> kPraise = {
    "sound/goods/makeup_blusher1.mp3", "sound/goods/makeup_blusher2.mp3", "sound/goods/makeup_brow1.mp3",
    "sound/goods/makeup_blusher2.mp3", "sound/goods/makeup_blusher1.mp3", "sound/hairstyle/classic.mp3",
    "sound/hairstyle/so impressive.mp3", "sound/hairstyle/fabulousstyle.mp3", "sound/hairstyle/followfashion.mp3",
    "sound/hairstyle/goodtest.mp3", "sound/hairstyle/gorgeous.mp3", "sound/hairstyle/nice.mp3",
    "sound/hairstyle/so impressive.mp3",
};

// The two trails of a dress change, in design points: start, control points, end.
struct Trail {
    engine::Vec2 start, control1, control2, end;
};
// The trails mirror each other about x = 320: 150 and 490, 1200 and -560, -300 and 940 each add up
// to 640. Their heights are equal, so they cross over on the way up and meet at (320, 800). Change
// both together to keep the symmetry.
const Trail kTrails[] = {
    {{150, 250}, {1200, 400}, {-300, 600}, {320, 800}},
    {{490, 250}, {-560, 400}, {940, 600}, {320, 800}},
};

// Counts from 1 like the grid's item indexes, so the name tells which index a tap on it reports.
std::string itemName(long index) {
    return "dress_item_" + std::to_string(index);
}

// The box of the garment's painted pixels, in its own points (y up); its whole box when nothing is painted or
// the picture cannot be read back. The workshop's pictures keep the garment where it sat on the style model,
// away from their middle.
engine::Rect paintedBox(engine::Sprite* garment) {
    const engine::Size size = garment->getContentSize();
    const engine::Rect whole(0.0f, 0.0f, size.width, size.height);
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (target == nullptr) return whole;
    // The garment belongs to the workshop's product list and is only borrowed for the drawing, so
    // its placement is saved here and put back afterwards.
    const engine::Vec2 anchor = garment->getAnchorPoint(), position = garment->getPosition();
    const float scaleX = garment->getScaleX(), scaleY = garment->getScaleY();
    // Drawn unscaled from the origin, one pixel of the target matches one point of the garment, so
    // the box needs no conversion other than the vertical flip at the end.
    garment->setAnchorPoint(engine::Vec2());
    garment->setPosition(engine::Vec2());
    garment->setScale(1.0f);
    // The target must start fully transparent: leftover content with any opacity would count as
    // painted and widen the box.
    target->beginWithClear(0, 0, 0, 0);
    garment->visit(engine::Director::getInstance()->getRenderer(), engine::Mat4::IDENTITY, 0);
    target->end();
    garment->setAnchorPoint(anchor);
    garment->setPosition(position);
    garment->setScaleX(scaleX);
    garment->setScaleY(scaleY);
    engine::Image* image = target->newImage();
    // The scan below reads four bytes per pixel with alpha last, so an image without alpha cannot
    // be measured and the whole box is used.
    if (image == nullptr || !image->hasAlpha() || image->getData() == nullptr) return whole;
    const int w = image->getWidth(), h = image->getHeight();
    // The bounds start inside out, so the first painted pixel sets all four, and right still being
    // -1 after the scan means that none was found.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Alpha of 8 or less out of 255 counts as empty, so a faint haze around the garment
            // does not stretch the box. In a picture 100 wide, the alpha of pixel (5, 2) is at
            // byte (2 * 100 + 5) * 4 + 3 = 823.
            if (image->getData()[(static_cast<std::size_t>(y) * w + x) * 4 + 3] <= 8) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return whole;
    // Image rows run from the top.
    return engine::Rect(static_cast<float>(left), static_cast<float>(h - 1 - bottom), static_cast<float>(right - left + 1),
                        static_cast<float>(bottom - top + 1));
}

} // namespace

engine::Scene* DressUpScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    DressUpScene* room = DressUpScene::create();
    if (room == nullptr) return nullptr;
    scene->addChild(room);
    return scene;
}

DressUpScene* DressUpScene::create() {
    auto* room = new DressUpScene();
    if (!room->init()) {
        // A room that failed to initialise has not been handed to the autorelease pool, so it is
        // deleted directly.
        delete room;
        return nullptr;
    }
    room->autorelease();
    return room;
}

DressUpScene::DressUpScene() = default;

DressUpScene::~DressUpScene() {
    // The listener's callback holds a bare pointer to this room; left registered, the next reward
    // event would call into a deleted object. The listener is still empty when init stopped at the
    // layout.
    if (rewardListener_) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(rewardListener_.get());
}

std::unique_ptr<DressRewardFlow::Services> DressUpScene::rewardServices() {
    return std::make_unique<DressRewardFlow::Services>();
}

bool DressUpScene::init() {
    if (!DressLayer::initWithCSBFile(kLayoutFile)) return false;
    // Created before the listener is registered, because rewardDone uses the flow without a null
    // check. The base init above has already run the three building steps by now, so those must
    // not touch the flow.
    rewardFlow_ = std::make_unique<DressRewardFlow>(
        [this](const DressRewardFlow::Request& request) { afterRewardAds(request); },
        [this](const DressRewardFlow::Request& request) { afterCross(request); }, rewardServices());
    rewardListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        kRewardCallbackEvent, [this](engine::EventCustom* event) { rewardDone(event); });
    setBackground(kBackground);
    GameData::getInstance()->setupDressDataMap();
    initUi();
    return true;
}

// ---- building ----

void DressUpScene::initModel() {
    engine::SkeletonAnimation* model = engine::SkeletonAnimation::create(kSkeletonFile, kAtlasFile, 1.0f);
    // The room still opens without a model: getModel() then stays null, which later code has to
    // allow for.
    if (model == nullptr) return; // the skeleton reader has named the file
    model->addAnimation(0, kAnimation, true, 0.0f);
    CMVisibleRect::setPosition(model, kModelPoint, BORDER_NONE, BORDER_NONE);
    addToContentLayer(model, 0, 0);
    setModel(model);
}

void DressUpScene::replaceModel() {
    // The outfit starts without these five; the remaining slots are left as the skeleton brings
    // them.
    for (const char* slot : {"dress", "bag", "socks", "tie", "coat"}) slotShow(getModel(), slot, false);
}

void DressUpScene::initGridAndAdapter() {
    // The grid lives inside this panel. Without it neither grid nor adapter is made, and the room
    // stays usable because the methods that need them check for null.
    auto* panel = findViewByName<engine::ui::ImageView>(getRootNode(), "dress_pop_1");
    if (panel == nullptr) {
        ENGINE_LOG_WARN(kTag, "%s has no image dress_pop_1: no item grid", kLayoutFile);
        return;
    }
    const engine::Size size = panel->getContentSize();
    if (getGridView() == nullptr) {
        // The grid is as wide as the panel but 25 points shorter, and its centre is 15 points to
        // the right: a panel of 400 by 600 gives a grid of 400 by 575 centred at (215, 300).
        GridView* grid = GridView::create(engine::Size(size.width, size.height - 25.0f));
        if (grid == nullptr) return;
        grid->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        grid->setPosition(size.width * 0.5f + 15.0f, size.height / 2);
        panel->addChild(grid);
        grid->setDirection(GridView::VERTICAL, 1);
        grid->setVSpace(10.0f);
        grid->setTag(kGridTag);
        grid->setOnItemClick([this](GridView* g, long index) { itemClick(g, index); });
        setGridView(grid);
    }
    // The adapter is built around the grid, so it can only come after it. Both checks keep a
    // repeated call from making a second pair.
    if (getAdapter() == nullptr) setAdapter(RewardGridAdapter::createM(getGridView(), kLockPicture, kFramePicture));
    // Stays hidden until a category has been chosen and showGrid runs.
    getGridView()->setVisible(false);
}

void DressUpScene::initUi() {
    engine::Node* root = getRootNode();
    scrollView_ = findViewByName<engine::ui::ScrollView>(root, "dress_ScrollView");
    if (scrollView_ != nullptr) scrollView_->setScrollBarEnabled(false);

    buttons_ = UIButtonLayer::create(UIButtonLayer::kLayoutFile, false);
    if (buttons_ != nullptr) {
        addToUILayer(buttons_, kUIZ, 0);
        // The settings and the item grid are not meant to be open together: opening the settings
        // hides the grid here, and showGrid closes the settings.
        buttons_->setSettingOpenCallback([this] {
            if (getGridView() != nullptr && getGridView()->isVisible()) hideGrid();
        });
        nextButton_ = findViewByName<engine::ui::Button>(buttons_->getRootNode(), "btn_next");
    }
    if (nextButton_ != nullptr) {
        nextButton_->addTouchEventListener([this](engine::Ref*, TouchType type) {
            // A touch reports several phases; reacting only to its end gives one scene change per
            // tap and ignores a cancelled one.
            if (type != TouchType::ENDED) return;
            CMAudioUtil::getInstance()->playEffect(kNextSound);
            if (buttons_ != nullptr) buttons_->playUIAction("out", false);
            SingleTon<SceneEnterController>::getInstance()->enterCardScene();
        });
    }
    if (auto* down = findViewByName<engine::ui::CheckBox>(root, "dress_down")) {
        down->setSelected(false);
        down->addEventListener([this](engine::Ref*, CheckBoxEvent event) {
            CMAudioUtil::getInstance()->playEffect(kPanelSound);
            // The ticked box means the panel is folded away, so unticked is the state that goes
            // with pop1_in. This is why showGrid and hideGrid untick it when they bring a panel
            // in.
            playTimeline(event == CheckBoxEvent::SELECTED ? "pop1_out" : "pop1_in");
        });
    }
    if (auto* back = findViewByName<engine::ui::CheckBox>(root, "dress_return")) {
        back->setSelected(false);
        back->addEventListener([this](engine::Ref*, CheckBoxEvent) {
            // Plays the same animation whichever way the box flips, so it works as a plain button.
            playTimeline("pop1_in");
            CMAudioUtil::getInstance()->playEffect(kPanelSound);
        });
    }
    for (const std::string& name : btnName) {
        auto* button = findViewByName<engine::ui::Button>(root, name);
        // One missing button costs only its own category; the loop goes on to wire the others.
        if (button == nullptr) {
            ENGINE_LOG_WARN(kTag, "%s has no category button %s", kLayoutFile, name.c_str());
            continue;
        }
        button->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onScrollViewClick(sender, type); });
    }
}

// ---- the stage ----

void DressUpScene::onEnter() {
    DressLayer::onEnter();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    AdsManager::getInstance()->showAds(ADS_TYPE_BANNER);
    Analytics::getInstance()->sendScreenEvent(kScreenName);
}

void DressUpScene::onEnterTransitionDidFinish() {
    DressLayer::onEnterTransitionDidFinish();
    // The welcome, with its lock, entry animation and voice, plays once per room object; later
    // entries go straight to the check below.
    if (firstEntry_) {
        firstEntry_ = false;
        lockFor(kFirstEntryLockSeconds);
        if (buttons_ != nullptr) buttons_->playEnterAction();
        playTimeline("pop1_in");
        CMAudioUtil::getInstance()->playEffect(kGuideVoice);
    }
    // Asks when the number divides by 3, so at 0, 3 and 6 but not at 1, 2, 4 or 5. Zero counts as
    // a hit.
    if (GameData::getInstance()->getRateUsTime() % 3 == 0) {
        PopDialog::showInNode(this, "rate", [] { VMQInternalLibManager::getInstance()->rateUs(); }, uiLayer_, nullptr,
                              "popup_rate.csb");
    }
}

bool DressUpScene::onBackKeyDown() {
    // Leaving is only decided in the dialog's callback, which goes to the map. The key is reported
    // as handled at once, before the player has answered.
    PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title1",
        [] { SingleTon<SceneEnterController>::getInstance()->enterMapScene(); }, uiLayer_, nullptr, "popup.csb");
    return true;
}

void DressUpScene::onButtonClick(engine::Ref* sender, TouchType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The cast gives null for a sender that is no node, so the name is read only from a real one.
    if (node == nullptr || type != TouchType::ENDED || node->getName() != "btn_next") return;
    // A next button of this layout (the corner layer has the real one) only sounds and folds the corners.
    UtilSet::getInstance()->lockScreen();
    CMAudioUtil::getInstance()->playEffect(kNextSound);
    if (buttons_ != nullptr) buttons_->playUIAction("out", false);
}

// ---- the panels ----

bool DressUpScene::timelinePlaying() const {
    // Without a timeline nothing counts as playing, so the guards built on this let taps through.
    return getActionTimeLine() != nullptr && getActionTimeLine()->isPlaying();
}

void DressUpScene::playTimeline(const std::string& animation) {
    if (getActionTimeLine() != nullptr) getActionTimeLine()->play(animation, false);
}

void DressUpScene::after(float seconds, std::function<void()> action) {
    // The wait is an action of this layer and is dropped along with it, which is what lets callers
    // capture this in the callback.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(action))));
}

void DressUpScene::lockFor(float seconds) {
    // The unlock is this layer's action: if the room goes first, its lock layer goes with its scene, and no
    // later scene loses a lock of its own.
    UtilSet::getInstance()->lockScreen();
    // The callback captures nothing from the room and goes to the shared UtilSet.
    after(seconds, [] { UtilSet::getInstance()->unlockScreen(); });
}

void DressUpScene::onScrollViewClick(engine::Ref* sender, TouchType type) {
    if (type != TouchType::ENDED) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    engine::androidLog(3, kTag, "dress type-----%s", button->getName().c_str());
    // Checked before anything changes. showGrid refuses during an animation too, so without this
    // check the grid's contents would switch while the panel did not open.
    if (timelinePlaying()) return;
    CMAudioUtil::getInstance()->playEffect(kCategorySound);
    setCurrentCategory(button->getName());
    // The grid is filled while it is still hidden or showing the former category, so that the
    // panel slides in with the right items.
    changeGridData(getCurrentCategory());
    showGrid();
    lockFor(kCategoryLockSeconds);
}

void DressUpScene::showGrid() {
    // Repeated here for callers other than the category buttons.
    if (timelinePlaying()) return;
    playTimeline("pop2_in");
    if (auto* down = findViewByName<engine::ui::CheckBox>(getRootNode(), "dress_down")) down->setSelected(false);
    if (GridView* grid = getGridView()) {
        grid->setVisible(true);
        // The first scroll takes no time and the second 0.3 seconds, so the list appears at its
        // end and sweeps back to the first item, showing that there is more to scroll.
        grid->scrollToRightAndBottom(0.0f, true);
        grid->scrollToLeftAndTop(0.3f, true);
    }
    if (buttons_ != nullptr && buttons_->isSettingOpen()) buttons_->closeSetting();
}

void DressUpScene::hideGrid() {
    GridView* grid = getGridView();
    // Also refuses while a panel is moving: opening the settings during the slide leaves the grid
    // where it is.
    if (timelinePlaying() || grid == nullptr || !grid->isVisible()) return;
    playTimeline("pop1_in");
    if (auto* down = findViewByName<engine::ui::CheckBox>(getRootNode(), "dress_down")) down->setSelected(false);
    // The grid stays visible for half a second while the panel slides away; hiding it at once
    // would empty the panel in full view.
    after(kHideGridDelay, [this] {
        if (getGridView() != nullptr) getGridView()->setVisible(false);
    });
}

// ---- the grid ----

std::string DressUpScene::getDressRootPath() {
    return DressingRule::kRoot;
}

engine::Vector<engine::Node*> DressUpScene::getIconData(const std::string& category) {
    // Goes past the cache and builds the cards anew each time, so that garments tailored since the
    // last visit show up under "diy".
    return loadIconData(category);
}

engine::Vector<engine::Node*> DressUpScene::loadIconData(const std::string& category) {
    const std::string folder = getIconPath(category);
    const int count = countIconFiles(folder);
    engine::Vector<engine::Node*> items;
    for (int i = 1; i <= count; ++i) {
        char file[256];
        std::snprintf(file, sizeof file, "%s/%d.png", folder.c_str(), i);
        engine::Sprite* base = engine::Sprite::create(kIconBase);
        // The file is probed first, so a number without a picture is passed over before a sprite
        // is made. A card needs both base and icon; one without the other is dropped.
        engine::Sprite* icon = DressingRule::probePicture(file) != nullptr ? engine::Sprite::create(file) : nullptr;
        if (base == nullptr || icon == nullptr) continue;
        const engine::Size size = base->getContentSize();
        // A child's position counts from the lower left corner of the card, so half its size is
        // the middle.
        icon->setPosition(size.width / 2, size.height / 2);
        base->addChild(icon);
        items.pushBack(base);
    }
    // Tailored garments follow any numbered icons of the folder: with two icon files the first
    // garment would be item 3.
    if (category == "diy") {
        for (engine::Sprite* garment : TailorData::getInstance()->getProducts()) {
            if (garment == nullptr) continue;
            engine::Sprite* base = engine::Sprite::create(kIconBase);
            if (base == nullptr) continue;
            // The garment itself fills the card, whatever room its picture leaves around it.
            const engine::Rect painted = paintedBox(garment);
            const engine::Size card = base->getContentSize();
            // The tighter side decides, and 1 keeps small garments from being enlarged. On a card
            // of 200 by 200, a painted area of 320 by 100 gives 160 / 320 = 0.5 and 160 / 100 =
            // 1.6, so the scale is 0.5.
            const float scale = std::min({kTailoredIconFill * card.width / painted.size.width,
                                          kTailoredIconFill * card.height / painted.size.height, 1.0f});
            // The card receives this scaled picture and not the product itself, which stays with
            // TailorData for the next time the list is built.
            engine::Sprite* picture = NodeHelper::getInstance()->getScaleSprite(garment, scale);
            if (picture == nullptr) continue;
            const engine::Size whole = garment->getContentSize();
            // How far the garment's middle lies from the picture's middle, at card scale. In a
            // picture 400 wide with paint centred at x = 300 and a scale of 0.5 this is (300 -
            // 200) * 0.5 = 50, so the picture moves 50 to the left and the garment itself ends up
            // centred.
            const engine::Vec2 offset((painted.getMidX() - whole.width / 2) * scale, (painted.getMidY() - whole.height / 2) * scale);
            picture->setPosition(engine::Vec2(card.width / 2, card.height / 2) - offset);
            base->addChild(picture);
            items.pushBack(base);
        }
    }
    // Named so a tour can tap an item.
    for (long i = 1; i <= static_cast<long>(items.size()); ++i) items.at(static_cast<std::size_t>(i - 1))->setName(itemName(i));
    // Only the first list of a category is kept, since cacheIcons does not overwrite; the grid
    // uses the returned list.
    cacheIcons(category, items);
    return items;
}

void DressUpScene::changeGridData(const std::string& category) {
    const engine::Vector<engine::Node*> items = getIconData(category);
    GridSelectAdapter* adapter = getAdapter();
    if (adapter == nullptr) {
        ENGINE_ASSERT(false, "数据适配器Apdapter未初始化");
        engine::androidLog(6, kTag, "%s function:%s line:%d", kSource, "changeGridData", __LINE__);
        return;
    }
    adapter->setData(items, category);
    adapter->defaultChoose();
    // Comes last, so the cells are redrawn with both the new items and the chosen one in place.
    adapter->refresh();
}

void DressUpScene::itemClick(GridView* grid, long index) {
    GridSelectAdapter* adapter = getAdapter();
    if (adapter == nullptr) return;
    const std::string type = adapter->getType();
    engine::androidLog(3, kTag, "item -----type==%s_%ld", type.c_str(), index);
    // Tested before anything is worn or recorded: a locked item leaves outfit, frame and saved
    // data unchanged. The type is copied out first and serves every later step of this tap.
    if (!RewardManager::getInstance()->isRewarded(type, index)) {
        // The item's node goes along so that the sparkle can find it after the video. Without a
        // grid it is null and the unlock simply has no sparkle.
        rewardFlow_->request(type, index, grid != nullptr ? grid->getItemNode(index) : nullptr);
        return;
    }
    // The bool selects the overload of this class over the base's string version; its value is not
    // read.
    changeClothes(type, index, true);
    adapter->setChoose(index);
    // Written after changeClothes, which has by then cleared the records that the new item rules
    // out. For a tailored dress that call sets "dress" to 0 while this line stores the index under
    // "diy", so the two do not collide.
    GameData::getInstance()->setDressDataByName(type, static_cast<int>(index));
    CMAudioUtil* audio = CMAudioUtil::getInstance();
    audio->playEffect(kWornSound);
    // Quick changes of clothes get one praise per kPraiseSeconds, while the two short sounds
    // around it play for each item worn.
    if (!praiseBusy_) {
        audio->playRandomEffect(kPraise);
        praiseBusy_ = true;
        after(kPraiseSeconds, [this] { praiseBusy_ = false; });
    }
    audio->playEffect(kMagicSound);
}

// ---- dressing ----

void DressUpScene::slotShow(engine::SkeletonAnimation* model, const std::string& slotName, bool show) {
    DressingRule::slotShow(model, slotName, show);
}

void DressUpScene::changeClothes(const std::string& category, long index, bool) {
    // The rule is made anew for each change from the current model and root folder, so nothing
    // about the last outfit is held in it.
    const DressingRule rule(getModel(), getDressRootPath());
    rule.showSlotsFor(category, index);
    // The callback covers what the numbered pictures do not: a tailored garment for "diy", a plain
    // picture otherwise. Its answer tells fillPictures which it was, true for tailored.
    rule.fillPictures(category, index, [&]() {
        if (category == "diy") {
            wearTailored(index);
            return true;
        }
        // The callback receives the slot that the picture goes to, and the records follow that
        // slot and not the category that was tapped.
        const std::string slot = rule.showPlain(category, index, [&](const std::string& target) {
            // Hair shows its effect at the slot hair_1. The particle call further down then
            // returns at once, because this one has set particleBusy_.
            if (category == "hair") playParticleEffect("hair_1");
            recordPlain(target);
        });
        if (!slot.empty()) playParticleEffect(slot);
        return false;
    });
}

void DressUpScene::wearTailored(long index) {
    const DressingRule rule(getModel(), getDressRootPath());
    const DressingRule::Tailored garment = rule.showTailored(index);
    if (garment.kind.empty()) return; // no garment at that position
    const std::string& kind = garment.kind;
    playParticleEffect(kind);
    GameData* data = GameData::getInstance();
    // A tailored dress takes the place of both halves, so their records go to 0. The two member
    // indexes are kept: after top 4, bottom 6 and then dress 2, the records are 0, 0 and 2 while
    // tailoredTop_ and tailoredBottom_ are still 4 and 6.
    if (kind == "dress") {
        rule.showTailoredSlots(kind);
        data->setDressDataByName("diy_dress", static_cast<int>(index));
        data->setDressDataByName("diy_bottom", 0);
        data->setDressDataByName("diy_top", 0);
    } else if (kind == "top" || kind == "bottom") {
        // A half replaces only its own record and ends a tailored dress. Top 4 followed by bottom
        // 6 leaves diy_top at 4, diy_bottom at 6 and diy_dress at 0.
        if (kind == "top") {
            tailoredTop_ = static_cast<int>(index);
            data->setDressDataByName("diy_top", static_cast<int>(index));
        } else {
            tailoredBottom_ = static_cast<int>(index);
            data->setDressDataByName("diy_bottom", static_cast<int>(index));
        }
        rule.showTailoredSlots(kind);
        data->setDressDataByName("diy_dress", 0);
    }
    // Clears the ready-made item of the same kind, so that a kind is not recorded from both
    // sources at once. For a kind other than dress, top or bottom this is the only record changed.
    data->setDressDataByName(kind, 0);
}

void DressUpScene::recordPlain(const std::string& slotName) {
    GameData* data = GameData::getInstance();
    // Index 0 means nothing worn, since items count from 1. A ready-made top ends the tailored top
    // and the tailored dress, in the member as well as in the records.
    if (slotName == "top") {
        tailoredTop_ = 0;
        data->setDressDataByName("diy_top", 0);
        data->setDressDataByName("diy_dress", 0);
        // Brings back a half that a ready-made dress had hidden. With tailored bottom 6, wearing a
        // dress sets diy_bottom to 0 but leaves the member at 6; a ready-made top then writes 6
        // again.
        if (tailoredBottom_ != 0) data->setDressDataByName("diy_bottom", tailoredBottom_);
    } else if (slotName == "bottom") {
        tailoredBottom_ = 0;
        data->setDressDataByName("diy_bottom", 0);
        data->setDressDataByName("diy_dress", 0);
        // The same the other way round, for a tailored top under a ready-made bottom.
        if (tailoredTop_ != 0) data->setDressDataByName("diy_top", tailoredTop_);
    } else if (slotName == "dress") {
        // The photo shoot dresses tailored garments after the ready-made ones: a tailored piece still
        // recorded would cover this dress there. The tailored indexes stay, so a later top or bottom brings
        // back the record of the tailored piece still in the other slot.
        data->setDressDataByName("diy_top", 0);
        data->setDressDataByName("diy_bottom", 0);
        data->setDressDataByName("diy_dress", 0);
    }
}

void DressUpScene::playParticleEffect(const std::string& slotName) {
    // Calls made during a running effect are dropped, not queued. The flag is set before anything
    // is created and falls after kParticleSeconds even if no particle file could be loaded.
    if (particleBusy_) return;
    particleBusy_ = true;
    if (slotName == "dress") {
        for (const Trail& trail : kTrails) {
            engine::ParticleSystem* trailEffect = engine::ParticleSystem::create(kChangeDress);
            // A trail that cannot be made is left out and the other one still flies.
            if (trailEffect == nullptr) continue;
            CMVisibleRect::setPosition(trailEffect, trail.start, BORDER_NONE, BORDER_NONE);
            trailEffect->setAutoRemoveOnFinish(true);
            addToUILayer(trailEffect, 0, 0);
            // The curve's points get the same adaptation as the start; raw design points would
            // bend the path on screens of another shape.
            const engine::BezierConfig curve{CMVisibleRect::getPositionAdapted(trail.control1, BORDER_NONE, BORDER_NONE),
                                             CMVisibleRect::getPositionAdapted(trail.control2, BORDER_NONE, BORDER_NONE),
                                             CMVisibleRect::getPositionAdapted(trail.end, BORDER_NONE, BORDER_NONE)};
            // Each trail stands still for half a second and then flies for one, so it arrives 1.5
            // seconds after the change.
            trailEffect->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::BezierTo::create(1.0f, curve)));
        }
    } else if (engine::ParticleSystem* deco = engine::ParticleSystem::create(kChangeDeco)) {
        // The fallback for a slot without usable corners is the model's own position, or the
        // origin when there is no model.
        engine::Vec2 centre = getModel() != nullptr ? getModel()->getPosition() : engine::Vec2();
        if (const engine::SlotCorners* corners = getModel() != nullptr ? getModel()->getSlotCorners(slotName) : nullptr) {
            // Corners are trusted only once they have been recorded; until then their values say
            // nothing about where the slot is.
            if (corners->recorded) {
                // The middle of the top edge gives x and the middle of the left edge gives y.
                // Corners tl (100, 300), tr (200, 300) and bl (100, 200) give (150, 250).
                centre = engine::Vec2((corners->tl.x + corners->tr.x) * 0.5f, (corners->bl.y + corners->tl.y) * 0.5f);
            }
        }
        deco->setPosition(centre);
        deco->setAutoRemoveOnFinish(true);
        addToUILayer(deco, kDecoZ, 0);
    }
    after(kParticleSeconds, [this] { particleBusy_ = false; });
}

// ---- the rewarded unlock ----

void DressUpScene::rewardDone(engine::EventCustom* event) {
    // An event without data carries no outcome and leaves the pending request as it is.
    if (event == nullptr || event->getUserData() == nullptr) return;
    rewardFlow_->onOutcome(*static_cast<RewardAdsInfo*>(event->getUserData()));
}

// The end of both ways to an unlock: called directly after a rewarded video, and by afterCross
// after its delay.
void DressUpScene::afterRewardAds(const DressRewardFlow::Request& request) {
    char rewardId[160];
    std::snprintf(rewardId, sizeof rewardId, "%s%ld", request.key.c_str(), request.index);
    RewardManager::getInstance()->rewardById(rewardId);
    ENGINE_LOG_INFO(kTag, "unlocked %s", rewardId);
    // The grid is refreshed before the sparkle, so that sparkle checks whether the item has a
    // parent in the grid as it stands afterwards.
    if (getGridView() != nullptr) getGridView()->refresh();
    sparkle(request.item.get());
}

void DressUpScene::sparkle(engine::Node* item) {
    // An item no longer in the grid (another category was opened meanwhile) gets no sparkle.
    if (item == nullptr || item->getParent() == nullptr) return;
    engine::ParticleSystem* stars = engine::ParticleSystem::create(kSparkle);
    if (stars == nullptr) return;
    // A limited duration lets the effect finish, and finishing is what removes it from the card.
    stars->setDuration(kSparkleSeconds);
    stars->setAutoRemoveOnFinish(true);
    // Named so a tour can wait for the unlock.
    stars->setName("unlock_sparkle");
    const engine::Size size = item->getContentSize();
    // The middle in the item's own coordinates; as a child of the item, the effect scrolls along
    // with it.
    stars->setPosition(size.width / 2, size.height / 2);
    item->addChild(stars, kSparkleZ);
}

void DressUpScene::afterCross(const DressRewardFlow::Request& request) {
    // The sound plays at once and the unlock follows after kUnlockDelay. Unlike the rewarded
    // outcome, this path shows no alert.
    CMAudioUtil::getInstance()->playEffect(DressRewardFlow::kGotSound);
    // The request (with its item) travels in the action, which goes with the room.
    after(kUnlockDelay, [this, request] { afterRewardAds(request); });
}

void DressUpScene::closeRewardAds(const std::string& name, int, bool flag, int code) {
    RewardAdsInfo info;
    info.name = name;
    info.flag = flag;
    // The number is converted without a range check; a code that the flow has no case for falls to
    // its default branch.
    info.code = static_cast<SceneController::RewardCode>(code);
    // The event carries the address of a local variable, valid only until this call returns.
    // Listeners must use it during the dispatch, as rewardDone does, or copy what they need.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kRewardCallbackEvent, &info);
}

void DressUpScene::onAdsRewarded(const std::string& name, int amount, bool flag) {
    // The amount is passed on but closeRewardAds does not read it: the item comes from the pending
    // request, not from the ad.
    closeRewardAds(name, amount, flag, SceneController::REWARDED);
}

void DressUpScene::onAdsLoadFailed(const std::string&, int type) {
    // Other ad types are ignored, so a banner that fails to load does not end a pending request.
    // For a rewarded one the flow clears the request and does nothing more.
    if (type == ADS_TYPE_REWARDED) closeRewardAds("", 0, true, SceneController::LOAD_FAILED);
}
