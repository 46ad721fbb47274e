// The sewing room: what it builds, and the chain of steps driven by probe steps (the report, the next
// button, the swap after measuring, the slide after every later step, the instruction panel, the dim after
// the fabric step, a step that cannot be made), the back key and the rate prompt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "component/helper/GameData.h"
#include "engine/app/TourActions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/PopDialog.h"
#include "game/tailor/TailorProbes.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/GuideLayer.h"
#include "tailor/MeasureLayer.h"
#include "tailor/UILayer.h"

namespace {

using tailortest::ProbeRoom;
using tailortest::ProbeStep;
using Touch = engine::ui::Widget::TouchEventType;

// Runs a whole sewing room whose later steps are probes, so the chain can be walked without
// playing any step. The room starts with the real measuring layer; after that, each round is a
// report from the current step, a release of the next button, a new step layer and, from the
// fabric step on, a slide of half a second. Tests move time by hand and look between those moments
// at the layers on stage, the panel, the model and the touches that got through. A panel left open
// swallows the next tap, so tests that tap or walk on usually hide it first and wait 0.3 seconds.
class TailorSceneTest : public tailortest::TailorTest {
protected:
    void SetUp() override {
        TailorTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // by itself.
        if (IsSkipped()) return;
        // The rate prompt opens when the visit count divides by three. A count of 1 keeps its
        // dialog out of the tests that are not about it.
        GameData::getInstance()->setRateUsTime(1);
    }

    ProbeRoom* open() {
        // The scene keeps the room alive after this frame; room_ is a plain pointer and must not
        // be used once the room has been removed.
        room_ = ProbeRoom::make();
        scene()->addChild(room_);
        frame();
        return room_;
    }

    engine::ui::Button* next() const { return room_->getNextButton(); }
    bool blinking() const { return next()->getActionByTag(TailorScene::kBlinkTag) != nullptr; }
    engine::Node* board() const { return room_->getPanelDim()->getChildByName(TailorScene::kBottomBgName); }

    /// The current step reports, and the next button is released.
    void finishAndGoOn() {
        // The report makes the button available and the release is then handed straight to the
        // room's handler. No real touch is sent, so this works even where a panel or dim would
        // stop a finger.
        room_->getCurrentStepLayer()->stepFinish();
        room_->uiTouchClick(next(), Touch::ENDED);
    }

    /// The picture the panel's text shows, as a texture of the pack.
    engine::Texture2D* panelText() const {
        auto* text = dynamic_cast<engine::Sprite*>(board()->getChildByName(TailorScene::kBottomTextName));
        // Null means the board has no text sprite, which then fails the comparison with a picture
        // instead of crashing.
        return text != nullptr ? text->getTexture() : nullptr;
    }
    static engine::Texture2D* picture(const std::string& name) {
        return engine::TextureCache::getInstance()->addImage(name);
    }

    int stepLayersOnStage() const {
        int count = 0;
        // Counts by node name, so a leaving step is included for as long as it is still in the
        // content layer: two during a slide, one after it.
        for (engine::Node* child : room_->getContentLayer()->getChildren()) {
            count += child->getName() == TailorScene::kStepName ? 1 : 0;
        }
        return count;
    }

    ProbeRoom* room_ = nullptr;
};

TEST_F(TailorSceneTest, BuildsTheRoomWithTheMeasuringStepOnStage) {
    open();
    // The measuring layer is the real one, because the probe room replaces only the steps that
    // follow a finished step.
    ASSERT_NE(dynamic_cast<MeasureLayer*>(room_->getCurrentStepLayer()), nullptr);
    EXPECT_EQ(room_->getCurrentStep(), TailBaseLayer::kStepMeasure);
    EXPECT_EQ(room_->getCurrentStepLayer()->getName(), TailorScene::kStepName);
    EXPECT_EQ(room_->getCurrentStepLayer()->getTailorScene(), room_);
    ASSERT_NE(next(), nullptr);
    EXPECT_EQ(next()->getName(), TailorScene::kNextName);
    EXPECT_FALSE(next()->isVisible());

    engine::Sprite* model = room_->getModelSprite();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getPosition(), engine::Vec2(220, 520));
    EXPECT_FLOAT_EQ(model->getScale(), 0.8f);
    ASSERT_NE(room_->getTape(), nullptr);
    EXPECT_EQ(room_->getTape()->getPosition(), engine::Vec2(590, 480));

    engine::Armature* basket = room_->getBasket();
    ASSERT_NE(basket, nullptr);
    EXPECT_FLOAT_EQ(basket->getScale(), 0.6f);
    for (const char* hidden : {"basket", "top", "bottom", "shadow"}) {
        EXPECT_FALSE(basket->getBone(hidden)->isVisible()) << hidden;
    }
    EXPECT_TRUE(basket->getBone("material")->isVisible());
    EXPECT_EQ(basket->getBone("dress")->getDisplayRenderNode(), nullptr) << "the file shows no dress at first";

    ASSERT_NE(room_->getUILayer(), nullptr);
    EXPECT_FALSE(room_->getPanelDim()->isVisible());
    EXPECT_FALSE(room_->getGuideShow());
    // The board is placed by its centre, so minus half its height puts its top edge exactly at the
    // bottom of the screen. Raised, it stands at plus half its height.
    EXPECT_EQ(board()->getPositionY(), -board()->getContentSize().height / 2) << "the board waits below the screen";
    EXPECT_TRUE(played("sound/guide/tailor.wav"));
}

TEST_F(TailorSceneTest, TheGuideMomentEndsAfterHalfASecond) {
    open();
    auto guides = [this] {
        int count = 0;
        // The class name is needed here: plain room_->getUILayer() gives the tailor's own UI
        // layer, while the guide hangs in the one from CFLayer.
        for (engine::Node* child : room_->CFLayer::getUILayer()->getChildren()) {
            count += dynamic_cast<GuideLayer*>(child) != nullptr ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(guides(), 1);
    // The two runs bracket the half second: the guide is still there at 0.45 and gone by 0.55.
    run(0.45f);
    EXPECT_EQ(guides(), 1);
    run(0.1f);
    EXPECT_EQ(guides(), 0);
}

TEST_F(TailorSceneTest, AReportBlinksTheNextButtonAndOnlyItsReleaseMovesOn) {
    open();
    forgetSounds();
    room_->getCurrentStepLayer()->stepFinish();
    EXPECT_TRUE(played("sound/ui/button_common.mp3"));
    EXPECT_TRUE(next()->isVisible());
    EXPECT_TRUE(next()->isTouchEnabled());
    EXPECT_TRUE(blinking());
    // Long enough for the blinking to end. Blinking works by hiding and showing the node, so it
    // must not stop on a hidden frame.
    run(1.05f);
    EXPECT_TRUE(next()->isVisible()) << "it stays shown after its blinks";

    // The handler returns true for a touch it does not act on and false for the one it takes. A
    // press, a drag or a cancelled touch must leave the step alone.
    for (Touch phase : {Touch::BEGAN, Touch::MOVED, Touch::CANCELED}) {
        EXPECT_TRUE(room_->uiTouchClick(next(), phase));
        EXPECT_EQ(room_->getCurrentStep(), TailBaseLayer::kStepMeasure);
    }
    EXPECT_TRUE(room_->uiTouchClick(room_->getTape(), Touch::ENDED)) << "only the node named BottomNext";
    EXPECT_FALSE(room_->uiTouchClick(next(), Touch::ENDED));
    EXPECT_TRUE(played("sound/ui/button_next.mp3"));
    // The button goes away as soon as it is used, blink included, since a blink still running
    // could make it visible again.
    EXPECT_FALSE(next()->isVisible());
    EXPECT_FALSE(next()->isTouchEnabled());
    EXPECT_FALSE(blinking());
}

TEST_F(TailorSceneTest, AfterMeasuringTheStyleStepComesAtOnceWithTheSecondText) {
    open();
    engine::Sprite* model = room_->getModelSprite();
    finishAndGoOn();
    EXPECT_EQ(room_->getCurrentStep(), TailBaseLayer::kStepStyle);
    // No time has passed since the release, so a count of 1 shows that this change is a direct
    // swap and not a slide.
    EXPECT_EQ(stepLayersOnStage(), 1) << "the measuring layer went at once";
    EXPECT_EQ(room_->getCurrentStepLayer()->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(room_->getGuideShow());
    EXPECT_TRUE(room_->getPanelDim()->isVisible());
    EXPECT_EQ(panelText(), picture("content/tailor/text_2.png"));
    EXPECT_FALSE(room_->getTape()->isVisible());
    EXPECT_EQ(room_->getModelSprite(), model);
    // The same model sprite is kept for the style step but reset: its scale goes from 0.8 to 1,
    // its children are removed and it stands at its starting place.
    EXPECT_FLOAT_EQ(model->getScale(), 1.0f);
    EXPECT_EQ(model->getChildrenCount(), 0u);
    EXPECT_EQ(model->getPosition(), engine::Vec2(220, 520));
    // onTranslateFinish belongs to the end of a slide, and this step did not slide in.
    EXPECT_EQ(static_cast<ProbeStep*>(room_->getCurrentStepLayer())->translated, 0);
    run(0.3f);
    EXPECT_EQ(board()->getPositionY(), board()->getContentSize().height / 2) << "the board has risen";
}

TEST_F(TailorSceneTest, LaterStepsSlideInAndThePanelRisesWhenTheyArrive) {
    open();
    finishAndGoOn();                          // measure -> style
    // The style step's panel has to be down first, or the checks that no panel shows during the
    // slide would fail for the wrong reason.
    room_->hideBottomPanel();
    run(0.3f);
    auto* style = room_->getCurrentStepLayer();
    finishAndGoOn();                          // style -> fabric
    auto* fabric = static_cast<ProbeStep*>(room_->getCurrentStepLayer());
    ASSERT_NE(fabric, style);
    // One screen width to the right, so the new step starts just out of view while the old one is
    // still in place.
    EXPECT_EQ(fabric->getPositionX(), 640.0f);
    EXPECT_EQ(stepLayersOnStage(), 2);
    EXPECT_FALSE(room_->getGuideShow());
    // At 0.4 seconds both layers are still on their way, the new one right of its place and the
    // old one left of it. The remaining 0.1 completes the slide.
    run(0.4f);
    EXPECT_GT(fabric->getPositionX(), 0.0f);
    EXPECT_LT(style->getPositionX(), 0.0f);
    EXPECT_FALSE(room_->getGuideShow());
    EXPECT_EQ(fabric->translated, 0);
    run(0.1f);
    EXPECT_EQ(fabric->getPositionX(), 0.0f);
    EXPECT_EQ(stepLayersOnStage(), 1) << "the old step left with the slide";
    EXPECT_TRUE(room_->getGuideShow());
    EXPECT_EQ(panelText(), picture("content/tailor/text_3.png"));
    EXPECT_EQ(fabric->translated, 1);
    // The probe noted the panel's state inside onTranslateFinish, which fixes the order: the panel
    // is raised first and the step is told afterwards.
    EXPECT_TRUE(fabric->guideWhenTranslated) << "the panel is up when the step hears it has arrived";
}

// A style tap during its slide-out reached garments on a model already freed: the leaving step hears no
// touch, and the model goes only when the slide is over.
TEST_F(TailorSceneTest, TheLeavingStepTakesNoTouchAndTheModelGoesAfterTheSlide) {
    open();
    // Must be set before the step is made, because the touch counter is attached in
    // createStepLayer.
    room_->listening = true;
    finishAndGoOn();
    room_->hideBottomPanel();
    run(0.3f);
    auto* style = static_cast<ProbeStep*>(room_->getCurrentStepLayer());
    tapAt(engine::Vec2(320, 480));
    // Shows that the step does hear this spot while it is current, so the unchanged count later
    // means it was silenced.
    ASSERT_EQ(style->touches, 1);
    // Holds the model beyond the room's own use of it, so its parent can still be read after the
    // room has let it go.
    engine::RefPtr<engine::Sprite> model = room_->getModelSprite();

    finishAndGoOn();
    tapAt(engine::Vec2(320, 480));
    EXPECT_EQ(style->touches, 1) << "the leaving step is deaf";
    EXPECT_NE(model->getParent(), nullptr) << "the style step's garments still hang on the model";
    EXPECT_EQ(room_->getModelSprite(), model.get());
    run(0.5f);
    EXPECT_EQ(model->getParent(), nullptr);
    EXPECT_EQ(room_->getModelSprite(), nullptr);
}

TEST_F(TailorSceneTest, TheNextStepShortcutWalksTheChainOneSlideAtATime) {
    open();
    std::string problem;
    ASSERT_TRUE(engine::TourActions::run("tailor-next-step", &problem)) << problem;
    // The change from measuring to style has no slide, so the loop can ask for the fabric step
    // without waiting.
    EXPECT_EQ(room_->getCurrentStep(), TailBaseLayer::kStepStyle);
    for (int step = TailBaseLayer::kStepMaterial; step <= TailBaseLayer::kStepDecorate; ++step) {
        ASSERT_TRUE(engine::TourActions::run("tailor-next-step", &problem)) << problem;
        EXPECT_EQ(room_->getCurrentStep(), step);
        // A second request during a slide is refused with a reason and changes nothing; half a
        // second later the next one is accepted.
        EXPECT_FALSE(engine::TourActions::run("tailor-next-step", &problem)) << "while it slides in";
        EXPECT_EQ(problem, "a step is still sliding in");
        run(0.5f);
    }
    EXPECT_EQ(stepLayersOnStage(), 1);
    EXPECT_FALSE(engine::TourActions::run("tailor-next-step", &problem)) << "decorating leaves by itself";
    EXPECT_EQ(problem, "no step here moves on to a next one");
    // The shortcut is tied to the room's life, so once the room is removed running it fails
    // instead of reaching a dead object.
    room_->removeFromParent();
    EXPECT_FALSE(engine::TourActions::run("tailor-next-step", &problem)) << "gone with the room";
}

TEST_F(TailorSceneTest, AfterTheFabricStepTheScreenIsDeafForTwoSeconds) {
    open();
    room_->listening = true;
    // Two rounds lead from measuring to style and on to fabric, the step whose end brings the dim.
    finishAndGoOn();
    finishAndGoOn();
    run(0.5f);
    room_->hideBottomPanel();
    run(0.3f);
    finishAndGoOn(); // fabric -> ironing
    auto* ironing = static_cast<ProbeStep*>(room_->getCurrentStepLayer());
    // The fabric leaves the basket as soon as its step is over, before the slide has finished.
    EXPECT_FALSE(room_->getBasket()->getBone("material")->isVisible());
    tapAt(engine::Vec2(320, 480));
    run(0.5f);
    ASSERT_TRUE(room_->getGuideShow());
    // The panel still answers while the dim is up. Had this tap not closed it, the last tap below
    // would close it and never reach the step.
    tapAt(engine::Vec2(320, 480)); // closes the panel
    // This makes about 1.3 seconds since the fabric step ended. The panel is down by now, so only
    // the dim can be stopping this tap; another 0.7 brings the total to two seconds.
    run(0.8f);
    tapAt(engine::Vec2(320, 480));
    EXPECT_EQ(ironing->touches, 0);
    run(0.7f);
    tapAt(engine::Vec2(320, 480));
    EXPECT_EQ(ironing->touches, 1) << "two seconds after the step the dim has gone";
}

TEST_F(TailorSceneTest, WhileThePanelIsUpTheFirstTapOnlyClosesItAndSilencesTheStep) {
    open();
    room_->listening = true;
    finishAndGoOn();
    auto* style = static_cast<ProbeStep*>(room_->getCurrentStepLayer());
    run(0.3f);
    // Clears the calls recorded while the step was set up, so the single stopAllEffects counted
    // below comes from this tap.
    audio_->clearCalls();
    tapAt(engine::Vec2(100, 700));
    EXPECT_EQ(style->touches, 0);
    // The panel counts as closed at once, although the board needs up to 0.3 seconds to sink and
    // the dim stays visible until then.
    EXPECT_FALSE(room_->getGuideShow());
    EXPECT_EQ(audio_->count("stopAllEffects"), 1);
    run(0.3f);
    EXPECT_FALSE(room_->getPanelDim()->isVisible());
    EXPECT_EQ(board()->getPositionY(), -board()->getContentSize().height / 2);
    tapAt(engine::Vec2(100, 700));
    EXPECT_EQ(style->touches, 1);
}

TEST_F(TailorSceneTest, AStepThatCannotBeMadeLeavesTheCurrentOneAndOffersTheButtonAgain) {
    open();
    finishAndGoOn();
    auto* style = room_->getCurrentStepLayer();
    room_->failNext = true;
    // The release hides the button before the new step is asked for, so when none comes the room
    // has to bring it back or the player would be stuck.
    finishAndGoOn();
    EXPECT_EQ(room_->getCurrentStepLayer(), style);
    EXPECT_EQ(room_->getCurrentStep(), TailBaseLayer::kStepStyle);
    EXPECT_EQ(stepLayersOnStage(), 1);
    // A successful move away from the style step would have removed the model, so it has to
    // survive a failed one.
    EXPECT_NE(room_->getModelSprite(), nullptr);
    EXPECT_TRUE(next()->isVisible());
    EXPECT_TRUE(next()->isTouchEnabled());
    room_->failNext = false;
    // Only the release is repeated. The style step does not have to report again for the second
    // attempt to work.
    room_->uiTouchClick(next(), Touch::ENDED);
    EXPECT_EQ(room_->getCurrentStep(), TailBaseLayer::kStepMaterial);
}

TEST_F(TailorSceneTest, TheDecoratingStepNeverGetsTheButtonBack) {
    open();
    // Six rounds lead from measuring to decorating, and each one lets the slide end and the panel
    // sink before the next.
    for (int step = 0; step < 6; ++step) {
        finishAndGoOn();
        run(0.5f);
        room_->hideBottomPanel();
        run(0.3f);
    }
    EXPECT_EQ(room_->getCurrentStep(), TailBaseLayer::kStepDecorate);
    EXPECT_FALSE(next()->isVisible());
    EXPECT_FALSE(next()->isTouchEnabled());
    // Asks for a step after the last one directly, past the button. The room has to ignore it and
    // keep the decorating step.
    room_->translateLayer(room_->getCurrentStepLayer(), TailBaseLayer::kStepDecorate);
    EXPECT_EQ(room_->getCurrentStep(), TailBaseLayer::kStepDecorate) << "nothing follows the last step";
}

TEST_F(TailorSceneTest, TheBackKeyAsksTheLeaveQuestionAndStays) {
    open();
    EXPECT_TRUE(room_->onBackKeyDown());
    ASSERT_NE(PopDialog::getOpenDialog(), nullptr);
    // The key reports itself as handled both times, so a repeated press neither stacks a second
    // dialog nor passes through to anything else.
    EXPECT_TRUE(room_->onBackKeyDown()) << "asked again while open: dropped, still consumed";
}

TEST_F(TailorSceneTest, TheRatePromptComesOnEveryThirdVisit) {
    for (int visits : {1, 2, 3, 4, 6}) {
        SCOPED_TRACE(visits);
        // The count has to be set before the room is opened, since the prompt is checked straight
        // after opening. Of these visits, 3 and 6 bring it.
        GameData::getInstance()->setRateUsTime(visits);
        open();
        EXPECT_EQ(PopDialog::getOpenDialog() != nullptr, visits % 3 == 0);
        // A dialog left open from visit 3 would still be found on visit 4, so it is cleared before
        // the room is removed.
        PopDialog::clearDialog();
        room_->removeFromParentAndCleanup(true);
        frame();
    }
}

} // namespace

namespace {

// A basket file without most of the bones the room names: the room says which are missing, builds all
// the same, and the later steps skip them.
TEST_F(TailorSceneTest, ABasketWithoutItsBonesIsReportedAndSkipped) {
    const std::string folder = scratchFolder() + "pack/";
    std::filesystem::create_directories(folder + "studio/animation/TailorBasket");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the room loads it. It defines just two bones, basket and top.
    std::ofstream(folder + "studio/animation/TailorBasket/TailorBasket.ExportJson")
        << R"({"format": "armature", "bones": [{"name": "basket", "displays": [{"type": "empty"}]},
              {"name": "top", "parent": "basket", "displays": [{"type": "empty"}]}]})";
    // The flag puts the scratch folder ahead of the real pack, so this basket is found first while
    // other files still come from the pack.
    engine::FileUtils::getInstance()->addSearchPath(folder, true);
    // Capturing has to start before the room is opened, because the missing bones are reported
    // while it is being built.
    engine::LogCapture log;
    open();
    ASSERT_NE(room_->getBasket(), nullptr);
    for (const char* bone : {"material", "shadow", "bottom"}) {
        EXPECT_TRUE(log.contains(std::string("TailorBasket.ExportJson has no bone \"") + bone + "\"")) << bone;
    }
    EXPECT_FALSE(log.contains("has no bone \"top\""));
    // Four rounds lead through style, fabric and ironing to cutting. They include the end of the
    // fabric step, where the room would normally hide the material bone.
    for (int step = 0; step < 4; ++step) {
        finishAndGoOn();
        run(0.5f);
        room_->hideBottomPanel();
        run(0.3f);
    }
    EXPECT_EQ(room_->getCurrentStep(), TailBaseLayer::kStepCut);
    room_->changeBasketMaterial(2); // no bone to show it on: nothing happens
}

} // namespace
