// The ironing step with the pack's pictures: spraying the four spots, drying them with the iron, the drape
// fading under the iron (read back from its canvas), the report and the iron's looping hiss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "game/tailor/LoopSounds.h"
#include "game/tailor/TailorTestSupport.h"
#include "scribble/ScribbleNode.h"
#include "tailor/ImageHelper.h"
#include "tailor/SmoothLayer.h"

namespace {

// Plays the ironing layer by finger on a test stage and reads back spot opacities, the drape's
// canvas, tool positions and sounds. Opacity is the state that drives the step: 0 is a dry spot,
// 255 a wet one, and wetAll() sets it directly so that ironing tests need no spraying. grab() must
// come before bring(), because it measures offset_, which bring() uses to put a tool's working
// point, not the finger, on the target. Four wet spots bring in the iron; four dried ones hide it
// and cause the report.
class SmoothLayerTest : public tailortest::TailorTest {
protected:
    void open() {
        layer_ = SmoothLayer::create();
        ASSERT_NE(layer_, nullptr);
        layer_->setFinshStepDelegate([this](engine::Ref*, TailBaseLayer::TailStepType step) {
            EXPECT_EQ(step, TailBaseLayer::kStepSmooth);
            ++reports_;
        });
        scene()->addChild(layer_);
        frame();
    }

    engine::Sprite* spot(int i) const { return layer_->getWaterTraces()[static_cast<std::size_t>(i)]; }
    static engine::Vec2 middleOf(const engine::Node* node) { return centreOf(node); }

    /// Every spot wet and the iron come in, as the spray leaves them.
    void wetAll() {
        for (engine::Sprite* s : layer_->getWaterTraces()) s->setOpacity(255);
        engine::Sprite* iron = layer_->getIron();
        iron->setVisible(true);
        // Steps the iron in at once by its own width, in place of the slide that follows the last
        // sprayed spot.
        iron->setPosition(iron->getPosition() - engine::Vec2(iron->getContentSize().width, 0));
    }

    /// Puts finger 1 on a tool and notes where its working point stands from the finger.
    void grab(engine::Sprite* tool, const engine::Vec2& working, int finger = 1) {
        const engine::Vec2 at = middleOf(tool);
        began(finger, at);
        // Measured after the touch, since picking a tool up can turn it: the can tilts to -20
        // degrees, and its nozzle then stands elsewhere from the finger than before.
        offset_ = tool->convertToWorldSpace(working) - at;
    }
    /// Moves finger 1 so that the grabbed tool's working point lands on `point`.
    void bring(const engine::Vec2& point) {
        // Flips between -1 and 1, so two calls with the same target still move the finger, by 2
        // points. The working point therefore lands 1 point beside the target.
        jitter_ = -jitter_;
        moved(1, point - offset_ + engine::Vec2(jitter_, 0));
    }

    SmoothLayer* layer_ = nullptr;
    int reports_ = 0;
    engine::Vec2 offset_;
    float jitter_ = 1.0f;
};

TEST_F(SmoothLayerTest, EachMoveOfTheIronDriesTheSpotUnderIt) {
    open();
    wetAll();
    // Above 120 a move takes 10 off; at 120 or below it goes straight to 0. From 255 that is 14
    // steps down to 115 and a fifteenth to 0, while 121 still becomes 111. A spot at 0 stays
    // there.
    const struct {
        int start;
        std::vector<int> after;  // the opacity after each move over the spot
    } cases[] = {
        {255, {245, 235, 225, 215, 205, 195, 185, 175, 165, 155, 145, 135, 125, 115, 0}},
        {121, {111}},
        {120, {0}},
        {0, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // The other three spots stay wet throughout, so drying this one does not finish the step,
        // and the iron can be grabbed again for the next case.
        spot(0)->setOpacity(static_cast<uint8_t>(c.start));
        grab(layer_->getIron(), SmoothLayer::kHotPoint);
        for (int expected : c.after) {
            bring(middleOf(spot(0)));
            EXPECT_EQ(spot(0)->getOpacity(), expected);
        }
        ended(1, middleOf(spot(0)));
    }
    EXPECT_EQ(spot(1)->getOpacity(), 255) << "only the spot under the iron dries";
    EXPECT_EQ(reports_, 0);

    // A dry spot under the hot point ends the walk: a wet one behind it in the list stays wet.
    spot(0)->setOpacity(0);
    spot(1)->setPosition(spot(0)->getPosition());
    grab(layer_->getIron(), SmoothLayer::kHotPoint);
    bring(middleOf(spot(0)));
    EXPECT_EQ(spot(1)->getOpacity(), 255);
}

TEST_F(SmoothLayerTest, TheDrapeFadesOnlyUnderTheIronsPath) {
    open();
    wetAll();
    ScribbleNode* drape = layer_->getDrape();
    ASSERT_NE(drape, nullptr);
    const engine::Size canvas = drape->getCanvasSize();
    // The drape's node has its origin in the middle of the canvas, and image rows count from the
    // top, so x is shifted and y flipped. On a 640 x 960 canvas, local (10, 20) would be pixel
    // (330, 460).
    auto alphaAt = [&](const engine::Image* image, const engine::Vec2& world) {
        const engine::Vec2 local = drape->convertToNodeSpace(world);
        return static_cast<int>(gltest::imagePixel(image, static_cast<int>(local.x + canvas.width / 2),
                                                    static_cast<int>(canvas.height / 2 - local.y)).a);
    };
    const engine::RefPtr<engine::Image> before(drape->getCanvas()->newImage());
    // Along a line below the spots, from x 100 to 540.
    const float y = 250;
    grab(layer_->getIron(), SmoothLayer::kHotPoint);
    for (float x = 100; x <= 540; x += 10) bring(engine::Vec2(x, y));
    ended(1, engine::Vec2(540, y));
    frame();
    const engine::RefPtr<engine::Image> after(drape->getCanvas()->newImage());

    for (const engine::Vec2 under : {engine::Vec2(150, y), engine::Vec2(320, y), engine::Vec2(500, y)}) {
        SCOPED_TRACE(under.x);
        // Without this floor, a place where the drape was nearly clear from the start would prove
        // little about the fade.
        ASSERT_GT(alphaAt(before.get(), under), 150) << "the drape lies there";
        EXPECT_LT(alphaAt(after.get(), under), alphaAt(before.get(), under) / 2);
    }
    // These points bound the fade: 150 above the line, 120 below it and 80 beyond its right end.
    // Their alpha must be exactly as before, with no tolerance.
    for (const engine::Vec2 away : {engine::Vec2(320, y + 150), engine::Vec2(320, y - 120), engine::Vec2(620, y)}) {
        SCOPED_TRACE(testing::Message() << away.x << ", " << away.y);
        EXPECT_EQ(alphaAt(after.get(), away), alphaAt(before.get(), away));
    }
    for (int i = 0; i < SmoothLayer::kSpotCount; ++i) EXPECT_EQ(spot(i)->getOpacity(), 255) << "no spot on that line";
}

TEST_F(SmoothLayerTest, TheDrapePictureIsSeeThroughEverywhere) {
    // The fade multiplies the canvas by the drape's own alpha: an opaque part would never iron away.
    const engine::RefPtr<engine::Image> drape = ImageHelper::readImage(SmoothLayer::kDrape);
    ASSERT_NE(drape, nullptr);
    int most = 0;
    for (int y = 0; y < drape->getHeight(); ++y) {
        for (int x = 0; x < drape->getWidth(); ++x) most = std::max(most, static_cast<int>(gltest::imagePixel(drape.get(), x, y).a));
    }
    // The floor rules out a blank picture, which would meet the upper limit too. With a largest
    // alpha of 229, one pass leaves at most 229 / 255, about 90 percent, so repeated passes do
    // fade it.
    EXPECT_GT(most, 100);
    EXPECT_LT(most, 230);
}

TEST_F(SmoothLayerTest, TheCanComesSpraysEachSpotOnceAndMakesWayForTheIron) {
    open();
    engine::Sprite* spray = layer_->getSpray();
    EXPECT_FLOAT_EQ(spray->getBoundingBox().getMinX(), 640.0f) << "waiting beyond the right edge";
    layer_->onTranslateFinish();
    EXPECT_TRUE(played("sound/model/tailor/wet_the_fabric .mp3"));
    // 1.9 s falls just inside the two-second wait; 0.9 s more makes 2.8 s, which leaves 0.8 s for
    // the slide.
    run(1.9f);
    EXPECT_FLOAT_EQ(spray->getBoundingBox().getMinX(), 640.0f) << "it waits two seconds";
    run(0.9f);
    EXPECT_NEAR(spray->getBoundingBox().getMaxX(), 640.0f, 0.01f) << "at rest on the right edge";

    // Spot 1 laid over spot 0: one move of the nozzle starts both.
    spot(1)->setPosition(spot(0)->getPosition());
    forgetSounds();
    grab(spray, SmoothLayer::kNozzle);
    EXPECT_FLOAT_EQ(spray->getRotation(), -20.0f);
    bring(middleOf(spot(0)));
    // Opacity 1 shows that a spot has started; the rise to 255 takes time and is checked further
    // down.
    EXPECT_EQ(spot(0)->getOpacity(), 1);
    EXPECT_EQ(spot(1)->getOpacity(), 1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/tool/spray_use.mp3", "sound/tool/spray_use.mp3"}));
    bring(middleOf(spot(0)) + engine::Vec2(3, 0));
    EXPECT_EQ(effects().size(), 2u) << "a spot is sprayed once";
    bring(middleOf(spot(2)));
    // Lifting the finger stops the spray's frames and takes the can back to its rest.
    ended(1, middleOf(spot(2)));
    EXPECT_FLOAT_EQ(spray->getRotation(), 0.0f);
    EXPECT_EQ(spray->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(spray->getBoundingBox().getMaxX(), 640.0f, 0.01f);
    // The can has no running action now, so the spots must go on getting wet by themselves after
    // the finger is lifted.
    run(0.9f);
    EXPECT_EQ(spot(0)->getOpacity(), 255);
    EXPECT_EQ(spot(2)->getOpacity(), 255);
    EXPECT_FALSE(layer_->getIron()->isVisible()) << "one spot is still dry";

    grab(spray, SmoothLayer::kNozzle);
    bring(middleOf(spot(3)));
    // The finger stays down while the last spot fills, so the change of tools happens under a held
    // can.
    run(0.9f);
    EXPECT_TRUE(layer_->isAllWaterTraceShowing());
    EXPECT_FALSE(spray->isVisible());
    EXPECT_TRUE(layer_->getIron()->isVisible());
    EXPECT_TRUE(played("sound/model/tailor/iron_the_fabric.mp3"));
    EXPECT_FALSE(layer_->isVoiceReady()) << "the model said something too";
    ended(1, middleOf(spot(3)));
    run(0.7f);
    EXPECT_NEAR(layer_->getIron()->getBoundingBox().getMaxX(), 640.0f, 0.01f);
}

TEST_F(SmoothLayerTest, TheLastDrySpotHidesDrapeAndIronAndReportsOnce) {
    open();
    wetAll();
    grab(layer_->getIron(), SmoothLayer::kHotPoint);
    for (int i = 0; i < SmoothLayer::kSpotCount; ++i) {
        // Fifteen moves take a spot from 255 to 0: fourteen of 10 each, then the drop from 115.
        for (int move = 0; move < 15; ++move) bring(middleOf(spot(i)));
        EXPECT_EQ(spot(i)->getOpacity(), 0);
        EXPECT_EQ(reports_, i == SmoothLayer::kSpotCount - 1 ? 1 : 0);
    }
    EXPECT_FALSE(layer_->getIron()->isVisible());
    EXPECT_FALSE(layer_->getDrape()->isVisible());
    EXPECT_TRUE(played("sound/tool/magic.mp3"));
    // Moves that go on change nothing and report nothing.
    spot(0)->setOpacity(200);
    bring(middleOf(spot(0)));
    // A drying move would leave 190 here, so the unchanged 200 shows that the finger still held
    // down no longer irons.
    EXPECT_EQ(spot(0)->getOpacity(), 200);
    EXPECT_EQ(reports_, 1);
    ended(1, middleOf(spot(0)));
}

TEST_F(SmoothLayerTest, TheIronsHissStopsBeforeAnotherStartsOnCancelAndWithTheStep) {
    open();
    layer_->removeFromParent();
    EXPECT_EQ(audio_->count("stopEffect"), 0) << "leaving before the iron was touched stops nothing";

    // A new layer with the same audio record; layer_ is replaced before it is used again.
    open();
    wetAll();
    engine::Sprite* iron = layer_->getIron();
    grab(iron, SmoothLayer::kHotPoint);
    EXPECT_EQ(tailortest::activeLoops(*audio_, "towel_use"), 1);
    began(2, middleOf(iron));
    EXPECT_EQ(tailortest::startedLoops(*audio_, "towel_use"), 2);
    EXPECT_EQ(tailortest::activeLoops(*audio_, "towel_use"), 1) << "a second finger does not leave the first hiss behind";
    // Finger 1 is still down, yet the one hiss left ends with finger 2.
    ended(2, middleOf(iron));
    EXPECT_EQ(tailortest::activeLoops(*audio_, "towel_use"), 0);
    ended(1, middleOf(iron));

    grab(iron, SmoothLayer::kHotPoint);
    bring(engine::Vec2(300, 250));
    cancelled(1, middleOf(iron));
    EXPECT_EQ(tailortest::activeLoops(*audio_, "towel_use"), 0) << "a cancelled touch lets go of the iron";
    EXPECT_NEAR(iron->getBoundingBox().getMaxX(), 640.0f, 0.01f);
    EXPECT_TRUE(iron->getChildren().empty()) << "its steam is gone";

    grab(iron, SmoothLayer::kHotPoint);
    EXPECT_EQ(tailortest::activeLoops(*audio_, "towel_use"), 1);
    layer_->removeFromParent();
    EXPECT_EQ(tailortest::activeLoops(*audio_, "towel_use"), 0) << "leaving the step stops its hiss";
}

} // namespace
