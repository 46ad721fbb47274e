// The measuring step on the model picture the room gives it: five places in order with the tape, the
// glass and the record card, and the ways a touch does not measure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/MeasureLayer.h"
#include "tailor/TapeMeasure.h"

namespace {

// Plays the measuring step with touches given in the model picture's own coordinates, which
// world() converts to stage points. A place goes through a fixed course: the hint blinks at its
// start, a touch on the visible hint begins the drag and zooms the model, and a move into the end
// hint completes it. The step is then busy for about two and a half seconds while the value goes
// into the record card, after which the next hint appears. measure() plays one place up to the
// busy phase, and the tests run the time that follows.
class MeasureLayerTest : public tailortest::TailorTest {
protected:
    // The model is placed and scaled before the step is made, since the step has to bring it back
    // to this scale of 0.8 at the end. Without a delegate, reports_ stays 0.
    void open(bool withDelegate = true) {
        model_ = engine::Sprite::create("content/public/model/measure_model1.png");
        ASSERT_NE(model_, nullptr);
        model_->setPosition(220, 520);
        model_->setScale(0.8f);
        scene()->addChild(model_, 1);
        layer_ = MeasureLayer::createWithModel(model_);
        ASSERT_NE(layer_, nullptr);
        if (withDelegate) {
            layer_->setFinshStepDelegate([this](engine::Ref* sender, TailBaseLayer::TailStepType step) {
                EXPECT_EQ(sender, layer_);
                EXPECT_EQ(step, TailBaseLayer::kStepMeasure);
                ++reports_;
            });
        }
        scene()->addChild(layer_);
        frame();
    }

    // Convert again after each wait: the model zooms during a measurement, so the same model point
    // moves on the stage.
    engine::Vec2 world(const engine::Vec2& modelPoint) const { return model_->convertToWorldSpace(modelPoint); }
    // The current place is the last in the list, and a completed one is taken off: five at first,
    // four after one measurement. Must not be called once the list is empty.
    MeasureLayer::_MeasurePlace place() const { return layer_->getPlaces().back(); }
    void waitForHint() {
        // The hint blinks and a touch during its off half starts nothing, so frames are run until
        // it shows. The limit of 400 keeps a hint that never comes from hanging the test.
        for (int i = 0; i < 400 && !layer_->getHint()->isVisible(); ++i) frame();
        ASSERT_TRUE(layer_->getHint()->isVisible());
    }
    // Null if the card has no such widget or if it is not a text.
    engine::ui::Text* text(const std::string& name) const {
        return dynamic_cast<engine::ui::Text*>(layer_->getRecord()->findNodeByName(name));
    }

    /// Finger 1 from the place's start hint, once the model has zoomed, into its end hint.
    void measure() {
        waitForHint();
        // A copy, because the move into the end hint removes the place from the list and place()
        // would then return the next one.
        const MeasureLayer::_MeasurePlace p = place();
        began(1, world(p.start));
        // Lets the zoom finish, so that the points converted below match where the model now
        // stands.
        run(0.4f);
        moved(1, world((p.start + p.end) * 0.5f));
        frame();
        moved(1, world(p.end));
        frame();
        ended(1, world(p.end));
    }

    engine::Sprite* model_ = nullptr;
    MeasureLayer* layer_ = nullptr;
    int reports_ = 0;
};

TEST_F(MeasureLayerTest, FivePlacesInOrderEachValueIntoItsRowThenOneReport) {
    open();
    EXPECT_EQ(layer_->getHint()->getPosition(), engine::Vec2(155, 575));
    EXPECT_TRUE(text("Shoulder")->isVisible());
    for (const char* hidden : {"Waist", "Hips", "Back Length", "Outseam", "Shoulder_value"}) {
        EXPECT_FALSE(text(hidden)->isVisible()) << hidden;
    }
    const engine::Vec2 ends[] = {{280, 575}, {265, 500}, {300, 447}, {134, 413}, {295, 515}};
    for (int k = 0; k < MeasureLayer::kPlaceCount; ++k) {
        SCOPED_TRACE(MeasureLayer::placeName(k));
        EXPECT_EQ(layer_->getPlaceIndex(), k);
        EXPECT_EQ(place().end, ends[k]);
        // Cleared for each place, so that the single effect counted below belongs to this
        // measurement.
        forgetSounds();
        measure();
        EXPECT_TRUE(layer_->isBusy());
        EXPECT_EQ(layer_->getTape()->getEndPosition(), ends[k]) << "the tape ends exactly at the place";
        EXPECT_FALSE(layer_->getTape()->getEnable());
        EXPECT_EQ(effects().size(), 1u) << "one wow line";
        run(0.4f);
        EXPECT_EQ(layer_->getGlass()->getPosition(), ends[k]) << "the glass has flown to the place";
        // With the 0.4 s above this makes 2.5 s, the time the step stays busy with a place.
        run(2.1f);
        EXPECT_FALSE(layer_->isBusy());
        const std::string value = text(std::string(MeasureLayer::placeName(k)) + "_value")->getString();
        // The test does not fix which of a place's four values is picked, so it checks only that
        // the row shows one of them.
        std::set<std::string> group;
        for (int pick = 0; pick < 4; ++pick) group.insert(MeasureLayer::placeValue(k, pick));
        EXPECT_EQ(group.count(value), 1u) << value;
        // The last place has no next row and its report has already come, so these checks stop
        // after the fourth.
        if (k + 1 < MeasureLayer::kPlaceCount) {
            EXPECT_EQ(reports_, 0);
            run(0.8f);
            EXPECT_TRUE(text(MeasureLayer::placeName(k + 1))->isVisible()) << "the next row's label blinked in";
        }
    }
    EXPECT_EQ(reports_, 1);
    EXPECT_FALSE(layer_->getHint()->isVisible());
    EXPECT_FALSE(layer_->getTape()->isVisible());
    run(0.4f);
    EXPECT_FLOAT_EQ(model_->getScale(), 0.8f);
    // The first place's points written out, because the list is empty by now and place() has
    // nothing to return.
    began(2, world(engine::Vec2(155, 575)));
    moved(2, world(engine::Vec2(280, 575)));
    ended(2, world(engine::Vec2(280, 575)));
    run(3.0f);
    EXPECT_EQ(reports_, 1) << "nothing more to measure";
}

TEST_F(MeasureLayerTest, OnlyATouchThatBeginsOnTheShownHintStarts) {
    open();
    // Right after it comes the hint is in the off half of its first blink.
    ASSERT_FALSE(layer_->getHint()->isVisible());
    began(1, world(place().start));
    EXPECT_FALSE(layer_->isDragging());
    ended(1, world(place().start));
    waitForHint();
    // This finger starts away from the hint and then passes over both start and end. Where a touch
    // begins decides, so the drag must not start on the way.
    began(2, world(engine::Vec2(50, 100)));
    moved(2, world(place().start));
    moved(2, world(place().end));
    ended(2, world(place().end));
    EXPECT_FALSE(layer_->isDragging());
    EXPECT_EQ(layer_->getPlaceIndex(), 0);
    EXPECT_EQ(layer_->getPlaces().size(), 5u);
}

TEST_F(MeasureLayerTest, TheEndNeedsAMoveAndALiftedFingerCanComeBack) {
    open();
    waitForHint();
    const MeasureLayer::_MeasurePlace p = place();
    began(1, world(p.start));
    run(0.4f);
    moved(1, world((p.start + p.end) * 0.5f));
    ended(1, world((p.start + p.end) * 0.5f));
    EXPECT_TRUE(layer_->isDragging()) << "lifting the finger halfway keeps the measurement";

    began(2, world(p.end));
    EXPECT_TRUE(layer_->isDragging()) << "touching the end without moving completes nothing";
    ended(2, world(p.end));

    // A third finger lands far from the tape and both hints, yet carries the same measurement on:
    // after a move of (5, 5) the tape ends at (205, 305).
    const engine::Vec2 elsewhere(200, 300);
    began(3, world(elsewhere));
    moved(3, world(elsewhere + engine::Vec2(5, 5)));
    frame();
    EXPECT_EQ(layer_->getTape()->getEndPosition(), elsewhere + engine::Vec2(5, 5)) << "the tape's end jumps to it";
    // The move itself completes the place, before the finger is lifted.
    moved(3, world(p.end));
    EXPECT_FALSE(layer_->isDragging());
    EXPECT_TRUE(layer_->isBusy());
    ended(3, world(p.end));
}

TEST_F(MeasureLayerTest, WhileAPlaceIsShownTouchesAreIgnored) {
    open();
    measure();
    ASSERT_TRUE(layer_->isBusy());
    // One second in, the step is still busy. The touch goes from the current hint to the end of
    // the next place, which would measure it if touches counted; four places left shows that it
    // did not.
    run(1.0f);
    began(2, world(layer_->getHint()->getPosition()));
    moved(2, world(place().end));
    ended(2, world(place().end));
    EXPECT_FALSE(layer_->isDragging());
    EXPECT_EQ(layer_->getPlaces().size(), 4u);
}

TEST_F(MeasureLayerTest, WithoutADelegateTheLastPlaceReportsNothing) {
    open(false);
    for (int k = 0; k < MeasureLayer::kPlaceCount; ++k) {
        measure();
        // A little more than the 2.5 s a place is shown; measure() itself waits for the next hint.
        run(2.6f);
    }
    EXPECT_FALSE(layer_->getHint()->isVisible());
    EXPECT_TRUE(layer_->getPlaces().empty());
}

TEST_F(MeasureLayerTest, ARecordCardWithoutItsRowsIsLoggedAndTheStepStillMeasures) {
    const std::string folder = scratchFolder() + "pack/";
    std::filesystem::create_directories(folder + "ui");
    std::ofstream(folder + "ui/record.json")
        << R"({"format": "widgets", "root": {"type": "Layout", "name": "record", "size": [640, 960]}})";
    // Both the folder and the log capture have to be in place before open(), because the step
    // reads its card and logs the missing rows in there.
    engine::FileUtils::getInstance()->addSearchPath(folder, true);
    engine::LogCapture log;
    open();
    EXPECT_TRUE(log.contains("ui/record.json has no widget \"Shoulder\""));
    measure();
    run(2.6f);
    // The next place has come up, so a value with no row to go into does not hold the step back.
    EXPECT_EQ(layer_->getPlaceIndex(), 1);
}

} // namespace
