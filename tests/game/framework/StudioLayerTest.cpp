/*
 * Loads layout fixtures into StudioLayer screens on a headless view and checks how widgets are
 * found, wired to handlers and given sounds. Touches enter through a TouchInput on the director's
 * dispatcher, reach a button or check box and end in the screen's handlers or in a callback set in
 * their place. RecordingScreen notes what its handlers receive, while the audio backend notes the
 * effects played. View, file paths, settings and sound switches are shared by the whole process,
 * so SetUp redirects them and TearDown puts them back in a fixed order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "framework/StudioLayer.h"
#include "support/GLTestSupport.h"

namespace {

using engine::Vec2;
using TouchType = StudioLayer::TouchType;
using CheckBoxEvent = StudioLayer::CheckBoxEvent;

engine::HeadlessGLView* sharedView() {
    return gltest::sharedView();
}

// A screen that records what reaches its two handlers.
class RecordingScreen : public StudioLayer {
public:
    static RecordingScreen* create(const std::string& file) {
        auto* layer = new RecordingScreen();
        layer->initWithCSBFile(file);
        layer->autorelease();
        return layer;
    }
    void onButtonClick(engine::Ref* sender, TouchType type) override {
        // Stored as name and phase number: 0 began, 1 moved, 2 ended inside, 3 canceled. A plain
        // tap on btn_ok therefore leaves "btn_ok:0" and "btn_ok:2".
        buttons.push_back(dynamic_cast<engine::Node*>(sender)->getName() + ":" +
                          std::to_string(static_cast<int>(type)));
    }
    void onCheckBoxClick(engine::Ref*, CheckBoxEvent event) override { boxes.push_back(event); }

    std::vector<std::string> buttons;
    std::vector<CheckBoxEvent> boxes;
};

// The layout fixtures on the headless view at 640x960 (design size), sounds on a recording player,
// the sound switches in a scratch settings file.
class StudioLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs, which is why TearDown
        // checks input_ before using it.
        ASSERT_NE(sharedView(), nullptr) << "no headless EGL here";
        ASSERT_FALSE(dir_.path().empty());
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // The file paths belong to a singleton, so the old values are kept for TearDown to
        // restore.
        savedRoot_ = files->getResourceRoot();
        savedPaths_ = files->getSearchPaths();
        files->setResourceRoot(dir_.path());
        // Layouts are found through the fixtures path, while pictures made by a test are found
        // through the scratch folder set as root.
        files->setSearchPaths({GAME_FRAMEWORK_FIXTURES});
        // Has to come before setSwitches, so that the switch changes land in the scratch file.
        engine::UserDefault::resetForTesting(dir_.path() + "UserDefault.xml");

        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // The pointer is taken before ownership moves to the audio engine. It stays valid until
        // TearDown installs another backend.
        backend_ = backend.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(backend));
        setSwitches(true, true);

        useFrame(640, 960);
        director_->reset();
        director_->runWithScene(engine::Scene::create());
        director_->step(kFrame);
        input_ = std::make_unique<engine::TouchInput>(director_->getEventDispatcher());
    }
    void TearDown() override {
        // Ends a press that a test left down, while the nodes that should hear of it still exist.
        if (input_) input_->cancelAll();
        // The input was built on the director's dispatcher, so it goes before the director is
        // reset.
        input_.reset();
        director_->reset();
        // Done while the scratch settings are still in place; two lines of state, the switches and
        // their file, have to be undone in this order.
        setSwitches(true, true);
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::NullAudioBackend>());
        engine::UserDefault::resetForTesting("");
        engine::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }

    void useFrame(float width, float height) {
        engine::HeadlessGLView* view = sharedView();
        view->setFrameSize(width, height);
        director_->setOpenGLView(view);
        // The design size is 640 x 960 and the width is kept when the shape differs: a 1080 x 1920
        // frame shows 1920 x 640 / 1080 = 1137.78 units of height.
        CMVisibleRect::setupVisibleRect(640, 960);
    }
    static void setSwitches(bool master, bool voice) {
        CMAudioUtil* audio = CMAudioUtil::getInstance();
        // The audio helper offers toggles here and not setters, so a switch is flipped only when
        // it differs from the wanted state. Calling this twice with the same values changes
        // nothing the second time.
        if (audio->isAllAudioOn() != master) audio->switchAllAudio();
        if (audio->isVoiceOn() != voice) audio->switchAllAudioByVoice();
    }
    RecordingScreen* showScreen() {
        RecordingScreen* screen = RecordingScreen::create("studio/screen.csb");
        director_->getRunningScene()->addChild(screen);
        return screen;
    }
    // Effects played so far whose file ends with `name`.
    int played(const std::string& name) const {
        int count = 0;
        for (const auto& call : backend_->callsNamed("playEffect")) {
            const std::string& path = call.path;
            // The size check comes first because the subtraction is unsigned and would wrap round
            // for a path shorter than the name.
            if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
                ++count;
        }
        return count;
    }
    // Sends no move, so a button sees exactly two phases, began and ended. The counts of 2 per tap
    // in the tests rest on this.
    void tap(const Vec2& at) {
        press(at);
        release(at);
    }
    // The three helpers share one finger id, which makes them a single touch; a different id would
    // start or end another one.
    void press(const Vec2& at) { input_->touchesBegan(1, kFinger, &at); }
    void move(const Vec2& at) { input_->touchesMoved(1, kFinger, &at); }
    void release(const Vec2& at) { input_->touchesEnded(1, kFinger, &at); }
    // A one-colour PNG in the scratch folder; returns its name.
    std::string picture(const std::string& name, int width, int height) {
        // Four bytes per pixel, so a 64 x 32 picture takes 8192 bytes.
        std::vector<unsigned char> data(static_cast<std::size_t>(width * height * 4), 200);
        // Takes over the reference that new created, so no separate release is needed.
        auto image = engine::adoptRef(new engine::Image());
        image->initWithRawData(data.data(), data.size(), width, height);
        image->saveToFile(dir_.path() + name);
        return name;
    }

    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kFinger[] = {1};
    // These points have to match studio/screen.csb: kOk hits btn_ok, kQuiet btn_quiet, kBox
    // cb_music and kInner the btn_inner inside the panel. Moving a widget in the layout means
    // moving its point here.
    const Vec2 kOk{320, 480};
    const Vec2 kQuiet{100, 100};
    const Vec2 kBox{500, 300};
    const Vec2 kInner{100, 650};
    engine::test::TempDir dir_;
    engine::Director* director_ = engine::Director::getInstance();
    engine::RecordingAudioBackend* backend_ = nullptr;
    std::unique_ptr<engine::TouchInput> input_;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(StudioLayerTest, RootFillsTheVisibleAreaOnTheUILayerAndIsLaidOut) {
    useFrame(1080, 1920); // visible area 640 x 1137.78
    RecordingScreen* screen = showScreen();
    engine::Node* root = screen->getRootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), screen->getUILayer());
    EXPECT_EQ(root->getLocalZOrder(), 100);
    EXPECT_EQ(root->getTag(), 0);
    EXPECT_NEAR(root->getContentSize().height, 1137.78f, 0.01f);
    engine::Node* bar = root->findNodeByName("top_bar");
    EXPECT_NEAR(bar->getPositionY(), 1137.78f, 0.01f) << "pinned to the top by the layout pass";
}

TEST_F(StudioLayerTest, TimelineIsRunByTheRootButNotPlayed) {
    RecordingScreen* screen = showScreen();
    engine::ActionTimeline* timeline = screen->getActionTimeLine();
    ASSERT_NE(timeline, nullptr);
    // The timeline is bound to the loaded root although nothing plays yet; a screen has to start
    // an animation such as "show" itself.
    EXPECT_EQ(timeline->getTarget(), screen->getRootNode());
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_TRUE(timeline->IsAnimationInfoExists("show"));
}

TEST_F(StudioLayerTest, AFileThatCannotBeLoadedLeavesAnEmptyScreen) {
    engine::LogCapture log;
    engine::RefPtr<StudioLayer> layer = StudioLayer::createWithCSB("studio/missing.csb");
    ASSERT_TRUE(layer) << "init succeeds without the file";
    EXPECT_EQ(layer->getRootNode(), nullptr);
    EXPECT_EQ(layer->getActionTimeLine(), nullptr);
    // The root is null here, so this also checks that a lookup on an empty screen answers null and
    // does not crash.
    EXPECT_EQ(layer->findViewByName<engine::ui::Button>(layer->getRootNode(), "btn_ok"), nullptr);
    EXPECT_EQ(layer->getUILayer()->getChildrenCount(), 0u);
}

TEST_F(StudioLayerTest, ButtonGetsEveryPhaseAndOnlyAReleaseInsidePlaysItsSound) {
    RecordingScreen* screen = showScreen();
    press(kOk);
    // Three units keep the finger inside the button, so the release that follows counts as a
    // click.
    move(kOk + Vec2(3, 0));
    EXPECT_EQ(played("click.mp3"), 0) << "began and moved are silent";
    release(kOk + Vec2(3, 0));
    EXPECT_EQ(played("click.mp3"), 1);
    press(kOk);
    release(kOk + Vec2(300, 300)); // outside: canceled
    EXPECT_EQ(played("click.mp3"), 1);
    // The first press gives phases 0, 1 and 2, the second 0 and 3. The handler hears of a canceled
    // press too, although it makes no sound.
    EXPECT_EQ(screen->buttons,
              (std::vector<std::string>{"btn_ok:0", "btn_ok:1", "btn_ok:2", "btn_ok:0", "btn_ok:3"}));

    tap(kQuiet); // no "_Audio" child
    tap(kInner); // nested in a panel: wired too
    // Counts effects of any file, so the total staying at 1 shows that neither of the last two
    // taps played anything.
    EXPECT_EQ(backend_->count("playEffect"), 1);
    EXPECT_EQ(screen->buttons.back(), "btn_inner:2");
    // The list ends with quiet:0, quiet:2, inner:0, inner:2, so the third entry from the end is
    // the quiet button's release.
    EXPECT_EQ(screen->buttons[screen->buttons.size() - 3], "btn_quiet:2");
}

TEST_F(StudioLayerTest, ClickSoundsFollowTheMasterAndVoiceSwitches) {
    struct Case {
        bool master, voice;
        int sounds;
    };
    // Two sounds are the click of the button and the toggle of the check box. Either switch being
    // off silences both.
    const Case cases[] = {{true, true, 2}, {false, true, 0}, {true, false, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "master " << c.master << ", voice " << c.voice);
        RecordingScreen* screen = showScreen();
        // Switched after the screen was built, so the sound switches must be read at the moment of
        // the tap and not when the buttons are wired.
        setSwitches(c.master, c.voice);
        backend_->clearCalls();
        tap(kOk);
        tap(kBox);
        EXPECT_EQ(played("click.mp3") + played("toggle.mp3"), c.sounds);
        EXPECT_EQ(screen->buttons, (std::vector<std::string>{"btn_ok:0", "btn_ok:2"}))
            << "handlers run regardless";
        EXPECT_EQ(screen->boxes.size(), 1u);
        // Takes this case's screen away, so the next case taps its own screen and not a stack of
        // two.
        screen->removeFromParent();
    }
}

TEST_F(StudioLayerTest, CheckBoxPlaysOnSelectingAndUnselecting) {
    RecordingScreen* screen = showScreen();
    tap(kBox);
    tap(kBox);
    EXPECT_EQ(screen->boxes,
              (std::vector<CheckBoxEvent>{CheckBoxEvent::SELECTED, CheckBoxEvent::UNSELECTED}));
    EXPECT_EQ(played("toggle.mp3"), 2);
}

TEST_F(StudioLayerTest, SetBackgroundTwiceKeepsOneSpriteAndSwapsItsPicture) {
    RecordingScreen* screen = showScreen();
    // The two pictures have swapped sides, 64 x 32 and then 32 x 64, so a sprite that kept its old
    // size would be noticed.
    screen->setBackground(picture("bg_a.png", 64, 32));
    engine::Sprite* first = screen->getBackgroundSprite();
    ASSERT_NE(first, nullptr);
    engine::Texture2D* firstTexture = first->getTexture();
    EXPECT_EQ(first->getPosition(), Vec2(320, 480));
    EXPECT_EQ(first->getParent(), screen->getBgLayer());

    screen->setBackground(picture("bg_b.png", 32, 64));
    // The same sprite object is reused, so a pointer a caller obtained earlier still refers to the
    // current background.
    EXPECT_EQ(screen->getBackgroundSprite(), first);
    EXPECT_EQ(screen->getBgLayer()->getChildrenCount(), 1u);
    EXPECT_NE(first->getTexture(), firstTexture);
    EXPECT_EQ(first->getContentSize(), engine::Size(32, 64));
}

TEST_F(StudioLayerTest, FindViewByNameGivesTheTypedWidgetOrNullWithoutAttachingAnything) {
    RecordingScreen* screen = showScreen();
    engine::Node* root = screen->getRootNode();
    EXPECT_NE(screen->findViewByName<engine::ui::Button>(root, "btn_ok"), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::ImageView>(root, "img_title"), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::CheckBox>(root, "cb_music"), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::Layout>(root, "panel"), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::ScrollView>(root, "scroll"), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::Widget>(root, "plain"), nullptr);
    EXPECT_NE(screen->findViewByName<engine::ui::Widget>(root, "btn_ok"), nullptr) << "a button is a widget";
    EXPECT_EQ(screen->findViewByName<engine::ui::Button>(root, "nothing"), nullptr);
    EXPECT_EQ(screen->findViewByName<engine::ui::Button>(nullptr, "btn_ok"), nullptr);

    int attached = 0;
    auto count = [&attached](engine::Ref*, TouchType) { ++attached; };
    // The name exists but the type does not match. The lookup must give null and also leave the
    // callback unattached, which the tap below confirms.
    EXPECT_EQ(screen->findViewByName<engine::ui::CheckBox>(root, "btn_ok", count), nullptr);
    EXPECT_EQ(screen->findViewByName<engine::ui::ScrollView>(root, "panel", count), nullptr);
    tap(kOk);
    EXPECT_EQ(attached, 0);
    EXPECT_EQ(screen->buttons.size(), 2u) << "the button keeps its own callback";

    // With a matching type the callback is attached and replaces the screen's own wiring, so the
    // tap raises attached by 2 and adds nothing to the screen's list.
    ASSERT_NE(screen->findViewByName<engine::ui::Button>(root, "btn_quiet", count), nullptr);
    tap(kQuiet);
    EXPECT_EQ(attached, 2);
    EXPECT_EQ(screen->buttons.size(), 2u) << "the found button's callback was replaced";
}

TEST_F(StudioLayerTest, GivenCallbacksReplaceTheDefaults) {
    RecordingScreen* screen = showScreen();
    std::vector<TouchType> seen;
    // Works on the buttons below the given node, here the panel, so the rest of the screen keeps
    // its default handlers.
    screen->setClickForBtns(screen->getRootNode()->findNodeByName("panel"),
                            [&seen](engine::Ref*, TouchType type) { seen.push_back(type); });
    tap(kInner);
    EXPECT_EQ(seen, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));
    EXPECT_TRUE(screen->buttons.empty());
    EXPECT_EQ(backend_->count("playEffect"), 0) << "a given callback bypasses onClick and its sound";

    int direct = 0;
    // Reaches direct children only, unlike the default wiring, which also covers nested buttons.
    // btn_quiet gets the new callback and accounts for both calls in direct.
    screen->setBtnClickCall(screen->getRootNode(), [&direct](engine::Ref*, TouchType) { ++direct; });
    tap(kInner); // a grandchild: not a direct child, keeps the panel's callback
    tap(kQuiet);
    EXPECT_EQ(direct, 2);
    // Two phases from the first tap on the inner button and two from the second, made after the
    // root's buttons were rewired.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(StudioLayerTest, MusicSwitchTogglesTheMasterSwitchAndShowsSelectedWhileOff) {
    RecordingScreen* screen = showScreen();
    screen->setMusicClick("cb_music");
    auto* box = screen->findViewByName<engine::ui::CheckBox>(screen->getRootNode(), "cb_music");
    // Selected means sound off, so with the master switch on the box starts unselected.
    EXPECT_FALSE(box->isSelected());
    tap(kBox);
    EXPECT_FALSE(CMAudioUtil::getInstance()->isAllAudioOn());
    EXPECT_EQ(played("toggle.mp3"), 0) << "switched off before the click sound";
    tap(kBox);
    EXPECT_TRUE(CMAudioUtil::getInstance()->isAllAudioOn());
    // The switch flips before the sound is requested: turning off is therefore silent, while
    // turning on is heard.
    EXPECT_EQ(played("toggle.mp3"), 1);
    EXPECT_TRUE(screen->boxes.empty()) << "the switch replaces the box's callback";

    setSwitches(false, true);
    RecordingScreen* again = showScreen();
    again->setMusicClick("cb_music", "sound/click.mp3");
    // The new screen's box takes its state from the master switch when it is set up, without any
    // tap.
    EXPECT_TRUE(again->findViewByName<engine::ui::CheckBox>(again->getRootNode(), "cb_music")->isSelected());
}

TEST_F(StudioLayerTest, AnOlderWidgetFileIsShownWithoutWiring) {
    engine::RefPtr<StudioLayer> layer = StudioLayer::create("studio/record.json");
    ASSERT_TRUE(layer);
    engine::Node* root = layer->getRootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), layer->getUILayer());
    EXPECT_EQ(root->getLocalZOrder(), 100);
    EXPECT_EQ(root->getTag(), 0);
    EXPECT_EQ(layer->getActionTimeLine(), nullptr);
    // The layer has to be on the running scene before the tap, or it would receive no touch and
    // the log check would prove nothing.
    director_->getRunningScene()->addChild(layer.get());
    engine::LogCapture log;
    tap(Vec2(320, 480));
    EXPECT_FALSE(log.contains("do something here..."))
        << "widget-file buttons are not routed to the handlers";
}

} // namespace
