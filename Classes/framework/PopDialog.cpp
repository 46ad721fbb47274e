/*
 * Shows a yes/no popup built from a layout file, with m_pPopDialog marking the current one.
 * showInNode creates and attaches the popup, stores the two callbacks and lets dialogShow start
 * the animation and choose the art. A finished button touch goes through onButtonClick to
 * dialogClose, which runs the matching callback and then removes the popup if it is still current.
 * m_pPopDialog holds no reference, so every way a popup can go has to reset it.
 */
#include "framework/PopDialog.h"

#include <utility>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/draw/LayerColor.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"

namespace {

constexpr const char* kYesSound = "sound/ui/关闭键button_common.mp3";
constexpr const char* kNoSound = "sound/ui/关闭键button_common1.mp3";

// One row of artwork: title is the key compared in dialogShow, the rest are image paths for the
// nodes "text", "btn_yes" and "btn_no".
struct TitleArt {
    const char* title;
    const char* question;
    const char* yes;
    const char* no;
};

// Only the pictures differ between rows. With "title1" the buttons show leave and stay, but the
// nodes keep their names, so onButtonClick still reads them as yes and no.
const TitleArt kTitleArt[] = {
    {"title", "ui/studio_ui/popup/text.png", "ui/studio_ui/popup/btn_yes.png",
     "ui/studio_ui/popup/btn_no.png"},
    {"title1", "ui/studio_ui/popup/text1.png", "ui/studio_ui/popup/btn_leave.png",
     "ui/studio_ui/popup/btn_stay.png"},
    {"title2", "ui/studio_ui/popup/text2.png", "ui/studio_ui/popup/btn_yes.png",
     "ui/studio_ui/popup/btn_no.png"},
};

void playIfKnown(engine::ActionTimeline* timeline, const char* animation, bool loop) {
    // A layout may come without a timeline or without one of the animations; the popup then simply
    // stands still.
    if (timeline != nullptr && timeline->IsAnimationInfoExists(animation)) timeline->play(animation, loop);
}

} // namespace

PopDialog* PopDialog::m_pPopDialog = nullptr;

void PopDialog::showInNode(engine::Node* parent, const std::string& title, std::function<void()> yes,
                           engine::Node* anchor, std::function<void()> no, const std::string& layoutFile) {
    // While a popup is current, a second request is dropped and its callbacks are never stored.
    if (m_pPopDialog != nullptr || parent == nullptr) return;
    PopDialog* dialog = create(layoutFile, anchor);
    if (dialog == nullptr) return;
    // Set before addChild because onEnter comes only once the parent is on stage; until then this
    // line is what blocks a second popup.
    m_pPopDialog = dialog;
    parent->addChild(dialog, kZOrder);
    dialog->setYesBtnCall(std::move(yes));
    dialog->setNoBtnCall(std::move(no));
    dialog->dialogShow(title);
}

void PopDialog::clearDialog() {
    PopDialog* open = m_pPopDialog;
    if (open == nullptr) return;
    // Cleared before the removal, which runs onExit for a popup on stage and may destroy it; both
    // onExit and the destructor then find nothing left to reset.
    m_pPopDialog = nullptr;
    open->removeFromParent();
}

PopDialog* PopDialog::create(const std::string& layoutFile, engine::Node* anchor) {
    auto* dialog = new PopDialog();
    if (dialog->init(layoutFile, anchor)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

PopDialog::~PopDialog() {
    // A popup whose parent went before it ever reached the stage.
    if (m_pPopDialog == this) m_pPopDialog = nullptr;
}

bool PopDialog::init(const std::string& layoutFile, engine::Node* /*anchor*/) {
    if (!initWithCSBFile(layoutFile.empty() ? kDefaultLayout : layoutFile)) return false;
    if (getRootNode() == nullptr) return false; // the loader has named the file

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::LayerColor* dim =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), visible.width, visible.height);
    if (dim == nullptr) return false;
    // With the anchor in effect at (0.5, 0.5), the position set below is the centre of the dim
    // layer, not its corner.
    dim->setIgnoreAnchorPointForPosition(false);
    dim->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    CMVisibleRect::setPosition(dim, 320.0f, 480.0f, BORDER_NONE, BORDER_NONE);
    addToUILayer(dim, 0, 0);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming every touch, together with swallowing, keeps touches from reaching whatever lies
    // beneath the popup. The popup's own buttons are in front of it in the scene graph and are
    // asked first.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void PopDialog::onEnter() {
    StudioLayer::onEnter();
    // Covers a popup made through create and added by the caller; one that is already current
    // keeps its place.
    if (m_pPopDialog == nullptr) m_pPopDialog = this;
}

void PopDialog::onExit() {
    StudioLayer::onExit();
    // The comparison keeps a departing popup from wiping the pointer to another one.
    if (m_pPopDialog == this) m_pPopDialog = nullptr;
}

void PopDialog::dialogShow(const std::string& title) {
    engine::ActionTimeline* timeline = getActionTimeLine();
    // "in" plays once, and "standby" takes over after kStandbyDelay, whatever the length of "in".
    playIfKnown(timeline, "in", false);
    // The timeline is owned by the root, which lives as long as this popup: the call cannot outlive it.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kStandbyDelay),
        engine::CallFunc::create([timeline] { playIfKnown(timeline, "standby", true); })));

    engine::Node* root = getRootNode();
    auto* question = findViewByName<engine::ui::ImageView>(root, "text");
    auto* yes = findViewByName<engine::ui::Button>(root, "btn_yes");
    auto* no = findViewByName<engine::ui::Button>(root, "btn_no");
    // A title that matches no row leaves the art of the layout file in place.
    for (const TitleArt& art : kTitleArt) {
        if (title != art.title) continue;
        if (question != nullptr) question->loadTexture(art.question);
        if (yes != nullptr) yes->loadTextureNormal(art.yes);
        if (no != nullptr) no->loadTextureNormal(art.no);
        return;
    }
}

void PopDialog::dialogClose(bool agreed) {
    // The callback may change the scene, which closes this popup through clearDialog first.
    engine::RefPtr<PopDialog> keep(this);
    // The callback runs while this popup is still current, so a showInNode call inside it does
    // nothing unless this popup has been taken down first.
    if (agreed) {
        if (yes_) yes_();
    } else if (no_) {
        no_();
    }
    // If the callback already closed this popup, the pointer is null or names a newer popup, which
    // must stay open.
    if (m_pPopDialog == this) clearDialog();
}

void PopDialog::onButtonClick(engine::Ref* sender, TouchType type) {
    if (type != TouchType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    const std::string name = node->getName();
    if (name == "btn_yes" || name == "btn_leave") {
        // Closing may destroy this popup once dialogClose drops its own reference, so nothing
        // after it may touch a member; the sound needs only the audio singleton and a constant.
        dialogClose(true);
        CMAudioUtil::getInstance()->playEffect(kYesSound);
    } else if (name == "btn_no" || name == "btn_stay" || name == "btn_cancel") {
        dialogClose(false);
        CMAudioUtil::getInstance()->playEffect(kNoSound);
    }
}

bool PopDialog::onBackKeyDown() {
    // Reports the key as not handled; this handler neither closes the popup nor runs a callback.
    return false;
}
