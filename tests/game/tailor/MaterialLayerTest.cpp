// The fabric step and its page-turning book: which page a tap or a swipe opens, what is ignored, and what
// the step records and reports.
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/draw/LayerColor.h"
#include "engine/grid/NodeGrid.h"
#include "engine/scene/Scene.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/EPageTurn.h"
#include "tailor/MaterialLayer.h"
#include "tailor/TailorData.h"

namespace {

// Opens the fabric step on the scene and turns its book with made-up touches at stage points. A
// turn sets the current page and the stored fabric as soon as it starts, then runs for a while
// during which touches are ignored. Tests therefore check the new page right after the touch and
// call settle() before the next one. The step's delegate counts its reports in reports_ and checks
// who sent them.
class MaterialLayerTest : public tailortest::TailorTest {
protected:
    void open() {
        // A fabric other than 1 is stored first, so that finding 1 after opening proves the step
        // resets it.
        TailorData::getInstance()->setMaterialIndex(4);
        layer_ = MaterialLayer::create();
        ASSERT_NE(layer_, nullptr);
        layer_->setFinshStepDelegate([this](engine::Ref* sender, TailBaseLayer::TailStepType step) {
            EXPECT_EQ(sender, layer_);
            EXPECT_EQ(step, TailBaseLayer::kStepMaterial);
            ++reports_;
        });
        scene()->addChild(layer_);
        frame();
        book_ = layer_->getBook();
        ASSERT_NE(book_, nullptr);
    }
    // Hides the base fixture's tapAt(). No frame passes between the two halves of the touch, so a
    // tap sent right after another falls within the turn that one started.
    void tapAt(engine::Vec2 at) {
        began(1, at);
        ended(1, at);
    }
    // Two moves of dx each: swipe(-20) goes from x 400 to 380 and then 360. Only one page turns,
    // because the second move comes while the book is turning.
    void swipe(float dx) {
        const engine::Vec2 from(400, 480);
        began(1, from);
        moved(1, from + engine::Vec2(dx, 0));
        moved(1, from + engine::Vec2(dx * 2, 0));
        ended(1, from + engine::Vec2(dx * 2, 0));
    }
    /// Lets a running turn end.
    void settle() { run(0.5f); }

    MaterialLayer* layer_ = nullptr;
    EPageTurn* book_ = nullptr;
    int reports_ = 0;
};

TEST_F(MaterialLayerTest, StartsOnTheFirstPageWithFabricOne) {
    open();
    EXPECT_EQ(book_->getCurrentPage(), 0);
    EXPECT_EQ(book_->getPageStack().size(), 1u);
    EXPECT_EQ(book_->getPageStack().front()->getPosition(), engine::Vec2(315, 480));
    EXPECT_EQ(TailorData::getInstance()->getMaterialIndex(), 1);
    EXPECT_TRUE(played("sound/model/tailor/choose fabric .mp3"));
    EXPECT_EQ(audio_->count("stopAllEffects"), 1);
    // The touch area, x 85 to 685 and y 300 to 660. The points used by the other tests are chosen
    // against it.
    EXPECT_EQ(book_->getMask()->getBoundingBox(), engine::Rect(85, 300, 600, 360));
}

TEST_F(MaterialLayerTest, TapsAndSwipesTurnThePagesRoundTheBook) {
    open();
    struct Turn {
        const char* how;
        int page;  // open afterwards, 1-based
    };
    // Pages run in a ring of six: back from 1 is 6 and on from 6 is 1. A swipe to the left goes
    // forward like a tap on the right. The middle tap at x 320 counts as left, so it goes back
    // from 1 to 6.
    const Turn turns[] = {
        {"tap left", 6},    {"tap right", 1},  {"swipe left", 2}, {"swipe right", 1}, {"tap right", 2},
        {"tap right", 3},   {"tap right", 4},  {"tap right", 5},  {"tap right", 6},   {"tap right", 1},
        {"tap middle", 6},
    };
    int step = 0;
    for (const Turn& turn : turns) {
        SCOPED_TRACE(std::to_string(++step) + " " + turn.how);
        const std::string how = turn.how;
        forgetSounds();
        if (how == "tap left") tapAt(engine::Vec2(200, 480));
        if (how == "tap right") tapAt(engine::Vec2(500, 480));
        if (how == "tap middle") tapAt(engine::Vec2(320, 480));
        if (how == "swipe left") swipe(-20);
        if (how == "swipe right") swipe(20);
        EXPECT_TRUE(book_->isTurning());
        // The book counts pages from 0 and the fabrics count from 1: page 5 of the book is fabric
        // 6.
        EXPECT_EQ(book_->getCurrentPage() + 1, turn.page);
        EXPECT_EQ(TailorData::getInstance()->getMaterialIndex(), turn.page);
        EXPECT_TRUE(played("sound/ui/button_common2.mp3"));
        settle();
        EXPECT_FALSE(book_->isTurning());
        EXPECT_EQ(book_->getPageStack().size(), 1u) << "at rest the book shows one page";
    }
    EXPECT_EQ(reports_, 1) << "only the first turn reports";
}

TEST_F(MaterialLayerTest, TouchesOutsideTheAreaWhileTurningOrHiddenTurnNothing) {
    open();
    tapAt(engine::Vec2(60, 480));   // left of the area
    tapAt(engine::Vec2(500, 280));  // below it
    tapAt(engine::Vec2(500, 680));  // above it
    swipe(-10);                     // too slow to be a swipe, but its end is a tap on the right half
    EXPECT_EQ(book_->getCurrentPage(), 1);
    EXPECT_EQ(reports_, 1);
    tapAt(engine::Vec2(500, 480));  // during the turn
    swipe(-30);
    EXPECT_EQ(book_->getCurrentPage(), 1);
    // The first turn must be over before the next taps, or they would be ignored for that reason
    // and not because something is hidden.
    settle();
    book_->getMask()->setVisible(false);
    tapAt(engine::Vec2(500, 480));
    // The mask is shown again before the book is hidden, so each of the two is tested as the only
    // hidden node.
    book_->getMask()->setVisible(true);
    book_->setVisible(false);
    tapAt(engine::Vec2(500, 480));
    EXPECT_FALSE(book_->isTurning());
    EXPECT_EQ(book_->getCurrentPage(), 1);
    EXPECT_EQ(TailorData::getInstance()->getMaterialIndex(), 2);
}

TEST_F(MaterialLayerTest, ASwipeTurnsAtItsFirstLongMoveAndItsEndDoesNotTapAgain) {
    open();
    const engine::Vec2 from(400, 480);
    began(1, from);
    moved(1, from + engine::Vec2(-10, 0));
    EXPECT_FALSE(book_->isTurning());
    // This step is 16 wide and turns a page, while the steps of 10 in swipe(-10) do not.
    moved(1, from + engine::Vec2(-26, 0));
    EXPECT_TRUE(book_->isTurning());
    settle();
    moved(1, from + engine::Vec2(-50, 0)); // the same touch turns again once the turn is over
    settle();
    ended(1, from + engine::Vec2(-50, 0));
    // Two turns from page 0. Had the lifted finger counted as a tap, a third turn would be running
    // and the page would no longer be 2.
    EXPECT_EQ(book_->getCurrentPage(), 2);
    EXPECT_FALSE(book_->isTurning());
}

TEST_F(MaterialLayerTest, ArrivingDimsTheRoomBehindTheBook) {
    open();
    engine::LayerColor* dim = nullptr;
    layer_->onTranslateFinish();
    for (engine::Node* child : layer_->getBgLayer()->getChildren()) {
        // The dimming layer has no getter, so it is found by its z-order among the children of the
        // background layer.
        if (child->getLocalZOrder() == 9) dim = dynamic_cast<engine::LayerColor*>(child);
    }
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 0);
    run(0.8f);
    EXPECT_EQ(dim->getOpacity(), 160);
}

} // namespace
