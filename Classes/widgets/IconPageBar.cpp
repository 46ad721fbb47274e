/*
 * Builds pages of category buttons from two parallel lists in GameData and turns a press into a
 * category write plus a callback. displayUI makes the page view and initPageView fills it, pairing
 * the k-th button name with the k-th category. The button carries both results of that pairing,
 * the number as its tag and the category as its name, and onToolClick reads them back from there.
 * A time guard shared by the whole bar limits how often a press can act. viewEnter and viewOut
 * move the entire bar between two points that the owner sets.
 */
#include "widgets/IconPageBar.h"

#include <cstdio>
#include <vector>

#include "component/helper/GameData.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Place.h"
#include "engine/action/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "IconPageBar";
constexpr float kPageHeight = 130.0f;
constexpr int kPageViewZ = 24;
constexpr int kButtonZ = 2;
constexpr float kSlideSeconds = 0.3f;

} // namespace

IconPageBar* IconPageBar::create() {
    auto* bar = new IconPageBar();
    if (bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

IconPageBar::~IconPageBar() = default;

bool IconPageBar::init() {
    if (!engine::Layer::init()) return false;
    tapGuard_ = false;
    selected_ = 0;
    return true;
}

void IconPageBar::onEnter() { engine::Layer::onEnter(); }

void IconPageBar::onExit() { engine::Layer::onExit(); }

void IconPageBar::displayUI() {
    const float width = getContentSize().width;
    pageView_ = engine::ui::PageView::create();
    pageView_->setContentSize(engine::Size(width, kPageHeight));
    // The page view is centred on the bar's own origin, so half of its width lies to the left of
    // that point.
    pageView_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    pageView_->setPosition(0.0f, 0.0f);
    initPageView();
    // Each button's centre lies on the page's bottom edge; nothing may cut its lower half.
    pageView_->setClippingEnabled(false);
    addChild(pageView_.get(), kPageViewZ);
}

void IconPageBar::initPageView() {
    // Clearing first means that a second fill replaces the pages instead of adding to them.
    pageView_->removeAllPages();
    GameData* data = GameData::getInstance();
    const std::vector<std::string> buttons = data->getBtnNames(funcName_);
    const std::vector<std::string> categories = data->getPathFile(funcName_);
    const int count = static_cast<int>(buttons.size());
    const float width = getContentSize().width;
    // Five buttons divide the width into six parts, other counts use quarters. At a width of 600,
    // five buttons stand at 100, 200, 300, 400 and 500, and three stand at 150, 300 and 450.
    const float slotWidth = count == 5 ? width / 6 : width / 4;
    for (int page = 1; page <= pagCount_; ++page) {
        engine::ui::Layout* layout = engine::ui::Layout::create();
        pageView_->addPage(layout);
        // The slot counts buttons really made, while k counts names. If the second picture is
        // missing, the third button moves up to slot 2 but keeps tag 3 and the third category.
        int slot = 1;
        for (int k = 1; k <= count; ++k) {
            // The position is cut to a whole number: at a width of 640 with five buttons, slot 1
            // is 106.67 and becomes 106.
            const float x = static_cast<float>(static_cast<int>(slotWidth * static_cast<float>(slot)));
            char picture[256];
            std::snprintf(picture, sizeof picture, "%s/%s.png", funcName_.c_str(), buttons[k - 1].c_str());
            engine::ui::Button* button =
                engine::ui::Button::create(picture, picture, "", engine::ui::TextureResType::LOCAL);
            if (!button) continue;
            button->setTag(k);
            button->setPosition(x, 0.0f);
            layout->addChild(button, kButtonZ);
            button->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onToolClick(sender, type); });
            // The category list may be shorter than the button list. A button beyond its end gets
            // an empty name, which a press then writes as the category.
            button->setName(k - 1 < static_cast<int>(categories.size()) ? categories[k - 1] : std::string());
            ++slot;
        }
    }
}

// The phase is ignored, so the first event to arrive while the guard is down acts, normally the
// finger going down.
void IconPageBar::onToolClick(engine::Ref* sender, TouchType) {
    if (tapGuard_) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // The guard goes up before the callback, so events that arrive while the owner is working are
    // dropped too.
    tapGuard_ = true;
    scheduleOnce([this](float) { tapGuard_ = false; }, kGuardSeconds, kGuardKey);
    const std::string category = button->getName();
    const int k = button->getTag();
    selected_ = k;
    engine::androidLog(kLogDebug, kTag, "%d", k);
    GameData::getInstance()->setBagToolName(category);
    // Selection and category are both stored by now, so the callback can read either. The local
    // copy survives a change of toolCallback made inside it.
    if (ToolCallback callback = toolCallback) callback(k);
}

void IconPageBar::viewEnter() {
    const engine::Vec2 in = inPoint_;
    // The move runs as an action of its own while the sequence waits the same 0.3 s. The two
    // placements then pin the bar to the exact target, which was copied at the call, so a later
    // setInPoint does not bend this slide.
    runAction(engine::Sequence::create(
        engine::CallFunc::create([this, in] { runAction(engine::MoveTo::create(kSlideSeconds, in)); }),
        engine::DelayTime::create(kSlideSeconds), engine::Place::create(in), engine::DelayTime::create(0.1f),
        engine::Place::create(in)));
}

void IconPageBar::viewOut() {
    engine::AudioEngine::getInstance()->playEffect("Notification_blip.mp3", false, 1.0f, 0.0f, 1.0f);
    runAction(engine::MoveTo::create(kSlideSeconds, outPoint_));
}

// Reports a button as a press does, but skips the guard and leaves the category in GameData as it
// is.
void IconPageBar::iconChange(int button) {
    if (selected_ > 0) showSelIcon(selected_, false);
    selected_ = button;
    showSelIcon(button, true);
    if (ToolCallback callback = toolCallback) callback(button);
}

void IconPageBar::showSelIcon(int, bool) {}

void IconPageBar::scrollAnimation() {}
