/*
 * Opens popups on a running scene and checks when a request is accepted, what an answer does and
 * what remains once the popup is gone. The fixture writes its own pictures, layouts and sounds, so
 * the expected textures and paths are known in advance. Requests go in through
 * PopDialog::showInNode or a scene change, answers come from simulated taps, and results are read
 * from counters, recorded sounds and the node tree. The open popup is shared static state reached
 * through getOpenDialog, so a popup left open affects the next request until clearDialog or its
 * removal from the stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/helper/GameData.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/LoadingLayerBase.h"
#include "framework/PopDialog.h"
#include "game/scene/GameSceneTest.h"
#include "scene/LoadingScene.h"
#include "scene/MapScene.h"
#include "scene/PlaceholderButton.h"
#include "scene/SceneEnterController.h"
#include "scene/BagScene.h"

namespace {

// The two paths differ by a single "1" before the extension. The tests compare whole paths, so
// playing the sound of the wrong answer shows up as a failure.
constexpr const char* kYesSound = "sound/ui/关闭键button_common.mp3";
constexpr const char* kNoSound = "sound/ui/关闭键button_common1.mp3";
constexpr const char* kOwnQuestion = "ui/test/own_text.png";
constexpr const char* kOwnYes = "ui/test/own_yes.png";
constexpr const char* kOwnNo = "ui/test/own_no.png";

// The layout's own art and the table's pictures; the buttons sit side by side above the middle.
const char* const kPictures[] = {
    kOwnQuestion,
    kOwnYes,
    kOwnNo,
    "ui/studio_ui/popup/text.png",
    "ui/studio_ui/popup/text1.png",
    "ui/studio_ui/popup/text2.png",
    "ui/studio_ui/popup/btn_yes.png",
    "ui/studio_ui/popup/btn_no.png",
    "ui/studio_ui/popup/btn_leave.png",
    "ui/studio_ui/popup/btn_stay.png",
};

const char* const kPopupLayout = R"({ "format": "layout", "version": 1,
  "root": { "type": "Node", "name": "root", "size": [640, 960], "children": [
    { "type": "ImageView", "name": "text", "picture": "ui/test/own_text.png", "position": [320, 600] },
    { "type": "Node", "name": "buttons", "children": [
      { "type": "Button", "name": "btn_yes", "normal": "ui/test/own_yes.png", "position": [200, 400] },
      { "type": "Button", "name": "btn_no", "normal": "ui/test/own_no.png", "position": [440, 400] } ] } ] },
  "timeline": { "frameRate": 60,
    "animations": [ { "name": "in", "start": 0, "end": 30 }, { "name": "standby", "start": 30, "end": 90 } ],
    "tracks": [ { "node": "text", "property": "opacity",
                  "keyframes": [ { "frame": 0, "value": 0 }, { "frame": 30, "value": 255 } ] } ] } })";

class PopDialogTest : public gametest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before it uses a fixture that was not set up.
        if (IsSkipped()) return;
        for (const char* picture : kPictures) writePicture(picture);
        assets_.write("ui/popup.csb", kPopupLayout);
        // The same layout under a second name lets a test ask for another file while still knowing
        // what art it holds.
        assets_.write("ui/popup_rate.csb", kPopupLayout);
        // One letter is enough as content, because the tests look at the recorded path and not at
        // the audio.
        assets_.write(kYesSound, "x");
        assets_.write(kNoSound, "x");
        start(engine::Scene::create());
    }
    void TearDown() override {
        // Some tests end with a popup still open. It is closed while the stage still exists, so
        // the next test starts with no popup blocking its requests.
        PopDialog::clearDialog();
        GameSceneTest::TearDown();
    }

    void writePicture(const std::string& name) {
        // Four bytes per pixel: 100 x 60 x 4 = 24000 bytes, all set to 200.
        std::vector<unsigned char> pixels(100 * 60 * 4, 200);
        engine::RefPtr<engine::Image> image(new engine::Image());
        // The RefPtr holds its own reference, so the one from new is given back here and the
        // RefPtr is left as sole owner; without this the image would leak.
        image->release();
        ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 100, 60));
        // The folder is everything before the last slash, so "ui/test/own_yes.png" needs
        // "ui/test". It must exist before the file is saved.
        assets_.makeDirectory(name.substr(0, name.rfind('/')));
        ASSERT_TRUE(image->saveToFile(assets_.path() + name));
    }

    // Opens a popup on the running scene that counts its answers.
    void show(const std::string& title, const std::string& layout = "") {
        // The first callback belongs to the yes button and the third to the no button; the one
        // between them is left empty.
        PopDialog::showInNode(
            running(), title, [this] { ++yes_; }, nullptr, [this] { ++no_; }, layout);
    }
    // Gives null both when no popup is open and when the popup has no node of that name, so a
    // caller that needs the node should know a popup is open.
    engine::Node* dialogPart(const std::string& name) const {
        PopDialog* open = PopDialog::getOpenDialog();
        return open != nullptr ? open->getRootNode()->findNodeByName(name) : nullptr;
    }
    // Asking the cache again for a loaded name gives the same texture object, which is why the
    // tests can compare pictures by pointer.
    static engine::Texture2D* picture(const std::string& name) {
        return engine::TextureCache::getInstance()->addImage(name);
    }
    // Walks the whole tree below the node, the node itself included. It does not use
    // getOpenDialog, so it also finds a popup that is attached but no longer tracked.
    int countDialogs(const engine::Node* node) const {
        int count = dynamic_cast<const PopDialog*>(node) != nullptr ? 1 : 0;
        for (const engine::Node* child : node->getChildren()) count += countDialogs(child);
        return count;
    }
    std::vector<std::string> effects() const {
        std::vector<std::string> played;
        for (const auto& call : audio_->callsNamed("playEffect")) played.push_back(call.path);
        return played;
    }
    static std::string full(const char* name) { return std::string(name); }

    int yes_ = 0;
    int no_ = 0;
};

TEST_F(PopDialogTest, ASecondRequestWhileOneIsOpenIsDroppedWithItsCallbacks) {
    show("title1");
    PopDialog* first = PopDialog::getOpenDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), running());
    EXPECT_EQ(first->getLocalZOrder(), PopDialog::kZOrder);

    engine::Node* otherParent = engine::Node::create();
    running()->addChild(otherParent);
    int otherYes = 0;
    // The parent differs from the first popup's parent, which shows that the limit of one popup
    // holds across parents and not per node.
    PopDialog::showInNode(
        otherParent, "title2", [&] { ++otherYes; }, nullptr, nullptr, "");
    frame();
    EXPECT_EQ(PopDialog::getOpenDialog(), first);
    EXPECT_EQ(countDialogs(running()), 1);

    runFor(0.1f);
    tapNode(dialogPart("btn_yes"));
    frame();
    EXPECT_EQ(yes_, 1);
    // The dropped request is not queued either: its callback stays at 0 even after the first popup
    // has been answered.
    EXPECT_EQ(otherYes, 0);
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    EXPECT_EQ(countDialogs(running()), 0);

    show("title2");
    EXPECT_NE(PopDialog::getOpenDialog(), nullptr) << "the next request opens normally";
}

TEST_F(PopDialogTest, TheGuardClearsWhenThePopupLeavesByAnyRoad) {
    // Its parent taken off the stage without clearDialog.
    engine::Node* parent = engine::Node::create();
    running()->addChild(parent);
    PopDialog::showInNode(parent, "title", nullptr, nullptr, nullptr, "");
    ASSERT_NE(PopDialog::getOpenDialog(), nullptr);
    parent->removeFromParent();
    // Checked before any frame runs, so the guard has to clear during the removal itself and not
    // on a later update.
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    frame();
    show("title1");
    EXPECT_NE(PopDialog::getOpenDialog(), nullptr) << "a later popup is not blocked";
    PopDialog::clearDialog();

    // Its scene replaced straight through the director, not through a scene change of the game.
    show("title");
    ASSERT_NE(PopDialog::getOpenDialog(), nullptr);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The replacement is checked after a step of the director, which gives the old scene time to
    // leave and take its popup along.
    frame();
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    show("title2");
    EXPECT_NE(PopDialog::getOpenDialog(), nullptr);
    EXPECT_EQ(PopDialog::getOpenDialog()->getParent(), running());
}

TEST_F(PopDialogTest, TouchesOnTheDimmedAreaNeverReachTheSceneBeneath) {
    int beneath = 0;
    PlaceholderButton* button =
        PlaceholderButton::create("beneath", "Beneath", engine::Vec2(200.0f, 100.0f), [&] { ++beneath; });
    running()->addChild(button);
    show("title");
    frame();

    tapNode(button);
    frame();
    EXPECT_EQ(beneath, 0);
    EXPECT_NE(PopDialog::getOpenDialog(), nullptr);

    tapNode(dialogPart("btn_no"));
    frame();
    EXPECT_EQ(no_, 1);
    EXPECT_EQ(yes_, 0);
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    // Comparing the whole list proves two things: the no button played its sound once, and the
    // blocked tap before it played nothing.
    EXPECT_EQ(effects(), std::vector<std::string>{assets_.path() + kNoSound});

    tapNode(button);
    EXPECT_EQ(beneath, 1) << "with the popup gone the scene gets its touches again";
}

// The bag table, counting the back keys that reach it.
class CountingBagScene : public BagScene {
public:
    static CountingBagScene* create() {
        auto* table = new CountingBagScene();
        if (!table->init()) {
            delete table;
            return nullptr;
        }
        table->autorelease();
        return table;
    }
    bool onBackKeyDown() override {
        // Counted before the base class handles the key, so a key whose popup request is dropped
        // still counts.
        ++asked;
        return BagScene::onBackKeyDown();
    }
    int asked = 0;
};

TEST_F(PopDialogTest, TheBackKeyPassesThroughToTheScreenWhoseRequestIsThenDropped) {
    GameData::getInstance()->setRateUsTime(1);  // no rate prompt after the enter transition
    engine::Scene* scene = engine::Scene::create();
    CountingBagScene* table = CountingBagScene::create();
    ASSERT_NE(table, nullptr);
    scene->addChild(table);
    start(scene);
    pressBack();
    PopDialog* open = PopDialog::getOpenDialog();
    ASSERT_NE(open, nullptr) << "the activity asks whether to leave for the map";
    EXPECT_EQ(dialogPart("btn_yes")->getName(), "btn_yes");
    auto* yes = static_cast<engine::ui::Button*>(dialogPart("btn_yes"));
    // The leave picture belongs to "title1" alone in the title table below, so it tells which
    // question was asked.
    EXPECT_EQ(yes->getRendererNormal()->getTexture(), picture("ui/studio_ui/popup/btn_leave.png"));

    // The popup never consumes the key: the screen beneath asks again, and that request is dropped.
    pressBack();
    EXPECT_EQ(table->asked, 2);
    EXPECT_EQ(PopDialog::getOpenDialog(), open);
    EXPECT_EQ(countDialogs(running()), 1);
    EXPECT_FALSE(open->onBackKeyDown());
}

// One row of the title table: the request's title and layout, then the pictures expected on the
// question, the yes button and the no button.
struct TitleCase {
    const char* title;
    const char* layout;
    const char* question;
    const char* yes;
    const char* no;
};

TEST_F(PopDialogTest, EachTitlePicksItsPicturesAndOtherTitlesKeepTheLayoutsArt) {
    // "popup.csb" and "ui/popup.csb" both reach the file SetUp wrote under ui/. "Title1" keeps the
    // layout's art although "title1" does not, so titles are matched with regard to case.
    const TitleCase cases[] = {
        {"title", "", "ui/studio_ui/popup/text.png", "ui/studio_ui/popup/btn_yes.png",
         "ui/studio_ui/popup/btn_no.png"},
        {"title1", "popup.csb", "ui/studio_ui/popup/text1.png", "ui/studio_ui/popup/btn_leave.png",
         "ui/studio_ui/popup/btn_stay.png"},
        {"title2", "ui/popup.csb", "ui/studio_ui/popup/text2.png", "ui/studio_ui/popup/btn_yes.png",
         "ui/studio_ui/popup/btn_no.png"},
        {"rate", "popup_rate.csb", kOwnQuestion, kOwnYes, kOwnNo},
        {"Title1", "", kOwnQuestion, kOwnYes, kOwnNo},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.title);
        PopDialog::showInNode(running(), c.title, nullptr, nullptr, nullptr, c.layout);
        ASSERT_NE(PopDialog::getOpenDialog(), nullptr);
        auto* question = dynamic_cast<engine::ui::ImageView*>(dialogPart("text"));
        auto* yes = dynamic_cast<engine::ui::Button*>(dialogPart("btn_yes"));
        auto* no = dynamic_cast<engine::ui::Button*>(dialogPart("btn_no"));
        // A part that is missing or of another type becomes null in the cast, so the test stops
        // here and does not read a texture through a null pointer.
        ASSERT_TRUE(question && yes && no);
        EXPECT_EQ(question->getRenderer()->getTexture(), picture(c.question));
        EXPECT_EQ(yes->getRendererNormal()->getTexture(), picture(c.yes));
        EXPECT_EQ(no->getRendererNormal()->getTexture(), picture(c.no));
        // Without this the next row's request would be dropped and its pictures compared against
        // this row's popup.
        PopDialog::clearDialog();
        EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    }
}

TEST_F(PopDialogTest, InPlaysFirstAndStandbyLoopsFrom101sOn) {
    show("title");
    engine::ActionTimeline* timeline = PopDialog::getOpenDialog()->getActionTimeLine();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getStartFrame(), 0);
    EXPECT_FALSE(timeline->isLoop());
    runFor(1.0f);
    EXPECT_EQ(timeline->getStartFrame(), 0) << "the 0.5 s \"in\" is over, but standby waits for 1.01 s";
    // Brings the total to 1.05 s, just past the 1.01 s switch, so the start frame moves from 0 to
    // that of "standby".
    runFor(0.05f);
    EXPECT_EQ(timeline->getStartFrame(), 30);
    EXPECT_TRUE(timeline->isLoop());
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(PopDialogTest, AnEmptyYesCallbackStillClosesAndSounds) {
    PopDialog::showInNode(running(), "title", nullptr, nullptr, nullptr, "");
    frame();
    tapNode(dialogPart("btn_yes"));
    frame();
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{assets_.path() + kYesSound});
}

TEST_F(PopDialogTest, AMissingLayoutShowsNothingAndBlocksNothing) {
    // The capture has to exist before the request, since the message about the file is logged
    // during the call.
    engine::LogCapture log;
    PopDialog::showInNode(running(), "title", nullptr, nullptr, nullptr, "ui/none.csb");
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    EXPECT_EQ(countDialogs(running()), 0);
    EXPECT_TRUE(log.contains("ui/none.csb"));
    PopDialog::clearDialog(); // nothing open: nothing happens
    show("title");
    EXPECT_NE(PopDialog::getOpenDialog(), nullptr);
}

TEST_F(PopDialogTest, AConfirmedChangeLeavesNoPopupAndADeclinedOneChangesNothing) {
    start(BagScene::scene());
    GameData::getInstance()->setRateUsTime(4);
    SceneEnterController* enter = SingleTon<SceneEnterController>::getInstance();

    enter->dialogEnterMapScene(nullptr);
    runFor(3.0f);
    EXPECT_TRUE(runningIs<BagScene>()) << "nothing changes until the player agrees";
    tapNode(dialogPart("btn_no"));
    frame();
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    // Waits as long again after the refusal, so a change that was merely delayed would be noticed.
    runFor(3.0f);
    EXPECT_TRUE(runningIs<BagScene>());

    enter->dialogEnterHomeScene(nullptr);
    tapNode(dialogPart("btn_yes"));
    // No frame has run since the tap: the popup closes while the answer is being handled, before
    // the scene change goes on.
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    ASSERT_NE(LoadingLayerBase::getAdInstance(), nullptr);
    EXPECT_TRUE(LoadingLayerBase::getAdInstance()->isShowAd()) << "the cover is entered with an interstitial";
    ASSERT_TRUE(runUntil([this] { return runningIs<LoadingScene>(); }, 1.5f));
    EXPECT_EQ(countDialogs(running()), 0);
    // Still the value set at the start, so neither the declined nor the confirmed change touched
    // the counter.
    EXPECT_EQ(GameData::getInstance()->getRateUsTime(), 4);
}

TEST_F(PopDialogTest, EveryChangeClosesAnOpenPopupFirst) {
    start(MapScene::scene());
    show("title2");
    // Taken before the change so that the later comparison covers both callbacks at once: if
    // either ran, the sum would grow.
    int unrelated = yes_ + no_;
    SingleTon<SceneEnterController>::getInstance()->enterBagSceneWithCross();
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    EXPECT_EQ(yes_ + no_, unrelated) << "closing runs no callback";
    // No frame has passed since the change was requested, so the old scene is still running and
    // takes this popup.
    show("title2");
    EXPECT_NE(PopDialog::getOpenDialog(), nullptr) << "a popup may open on the scene being left";
}

} // namespace
