// The bag-design table over the demo pack: the shape choice, the categories and the next button, what
// each item does, the hints and the praise throttle.
#include "scene/BagScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/armature/Armature.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/RenderTexture.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/scene/design/DesignSceneTest.h"
#include "scribble/ScribblePatternNode.h"
#include "widgets/IconBarLayer.h"
#include "widgets/ItemBarH.h"
#include "widgets/MoveScaleSprite.h"

using engine::Color4B;
using engine::Vec2;

namespace {

// Shape 1's picture is 445 x 493, centred at (320, 570); its body's left part lies clear of the band and
// the pocket at picture point (60, 220) from the top left.
const Vec2 kBodyTouch(320 - 222.5f + 60, 570 + 246.5f - 220);
// The touch point above in canvas pixels: 60 from the left, and 493 - 220 = 273 up from the
// bottom, since the canvas counts y upwards. In the scene the same point is (157.5, 596.5). All of
// these follow shape 1's size and place and must change together.
constexpr int kBodyCanvasX = 60;
constexpr int kBodyCanvasY = 493 - 220;

// Drives the table by calling its handlers directly, onShape for the strip and onItemBar for the
// items, and reads the result from its child nodes, the bag's canvas and the recorded sounds.
// table_ is the one opened last.
class BagSceneTest : public designtest::DesignSceneTest {
protected:
    // Each call adds another table to the same scene and only moves table_ on, so a test that
    // opens several in a loop removes the old one at the end of each round.
    BagScene* open() {
        table_ = BagScene::create();
        scene()->addChild(table_);
        frame();
        return table_;
    }
    /// The table with shape 1 on it.
    BagScene* openWithBag() {
        // Shape ids are 300 plus the shape's number: 301 is shape 1, as 303 is shape 3 in the test
        // further down.
        open();
        table_->onShape(301, false);
        return table_;
    }
    // Looks at the direct children of the content layer, in child order, and takes those that are
    // of the sticker class.
    std::vector<MoveScaleSprite*> stickers() const {
        std::vector<MoveScaleSprite*> found;
        for (engine::Node* child : table_->getContentLayer()->getChildren()) {
            if (auto* sticker = dynamic_cast<MoveScaleSprite*>(child)) found.push_back(sticker);
        }
        return found;
    }
    // The bursts are children of the table itself, not of the content layer, and are told by their
    // tag.
    int blings() const {
        int count = 0;
        for (engine::Node* child : table_->getChildren()) count += child->getTag() == BagScene::kBlingTag ? 1 : 0;
        return count;
    }
    /// One stamp on the bag's body; the canvas pixel under it.
    Color4B paintBody() {
        // A press and release at one point without a move. It leaves paint only if a paint item
        // was chosen before, as that is what enables scribbling.
        began(1, kBodyTouch);
        ended(1, kBodyTouch);
        engine::RefPtr<engine::Image> canvas(table_->getBag()->getCanvas()->getCanvas()->newImage());
        // Image rows run from the top while the canvas y runs from the bottom, so y is flipped:
        // with a height of 493, row 493 - 1 - 273 = 219.
        return gltest::imagePixel(canvas.get(), kBodyCanvasX, canvas->getHeight() - 1 - kBodyCanvasY);
    }
    static engine::Texture2D* texture(const std::string& name) {
        return engine::TextureCache::getInstance()->addImage(name);
    }

    BagScene* table_ = nullptr;
};

TEST_F(BagSceneTest, OpensOnTheShapeStripWithItsVoice) {
    open();
    // Until a shape is chosen there is no bag, so getBag() gives null and the bars stay hidden.
    // The zoom hint, in contrast, is there from the start and merely invisible.
    EXPECT_EQ(table_->getBag(), nullptr);
    ASSERT_NE(table_->getShapeStrip(), nullptr);
    EXPECT_FALSE(table_->getRootNode()->isVisible()) << "the bars wait for a shape";
    ASSERT_NE(table_->getNextButton(), nullptr);
    EXPECT_FALSE(table_->getNextButton()->isVisible());
    EXPECT_EQ(playedCount("sound/guide/bag.wav"), 1);
    EXPECT_EQ(countCalls("AnalyticsCenterJni.sendScreenEvent(quenby2.0_minigame_bagdesign)"), 1);
    EXPECT_EQ(countCalls("BannerAdsJni.show"), 1);
    ASSERT_NE(table_->getZoomHint(), nullptr);
    EXPECT_FALSE(table_->getZoomHint()->isVisible());
}

TEST_F(BagSceneTest, AFreeShapePutsItsBagOnTheTableAndTheStripGoes) {
    open();
    table_->onShape(303, false);
    ASSERT_NE(table_->getBag(), nullptr);
    EXPECT_EQ(table_->getBag()->getShapeNumber(), 3);
    EXPECT_EQ(table_->getBag()->getPosition(), Vec2(320, 570));
    EXPECT_EQ(table_->getShapeShown(), 303);
    // The strip is gone, not hidden: the getter gives null once a shape is on the table.
    EXPECT_EQ(table_->getShapeStrip(), nullptr);
    EXPECT_TRUE(table_->getRootNode()->isVisible());
    EXPECT_FALSE(table_->getBag()->isScribbleEnabled()) << "painting waits for a paint item";
}

TEST_F(BagSceneTest, TheNextButtonShowsOnceCategoriesTwoAndThreeWereBothOpened) {
    // The order of opening, repeats and visits to category 1 make no difference: {1, 3, 1, 2}
    // shows the button, while {2, 1, 2} has opened category 2 twice and 3 not at all.
    struct Case {
        std::vector<int> opened;
        bool shown;
    };
    const Case cases[] = {
        {{2, 3}, true}, {{3, 2}, true}, {{1, 3, 1, 2}, true}, {{2, 2}, false}, {{2, 1, 2}, false}, {{3}, false}, {{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.opened));
        openWithBag();
        for (int category : c.opened) chooseCategory(table_, category);
        EXPECT_EQ(table_->getNextButton()->isVisible(), c.shown);
        // Category 1 is not one of the two that count, so opening it must neither hide a shown
        // button nor reveal a hidden one.
        chooseCategory(table_, 1);
        EXPECT_EQ(table_->getNextButton()->isVisible(), c.shown) << "once shown it stays";
        // The next row needs a table that has no opened categories on record.
        table_->removeFromParent();
    }
}

TEST_F(BagSceneTest, TheOpenCategoryAgainChangesNothingButAskesForTheStrip) {
    openWithBag();
    chooseCategory(table_, 2);
    // Drops the sound of the first opening, so that the 0 below is about the repeated choice
    // alone.
    forgetSounds();
    chooseCategory(table_, 2);
    EXPECT_EQ(playedCount(DesignTableLayer::kCategorySound), 0);
    EXPECT_EQ(table_->getCurrentCategory(), 2);
    // The counterpart: a category that is not yet open does make the sound, which shows that the 0
    // above was not plain silence.
    chooseCategory(table_, 3);
    EXPECT_EQ(playedCount(DesignTableLayer::kCategorySound), 1);
}

TEST_F(BagSceneTest, EachItemDoesWhatItsCategorySays) {
    enum class Does { kPaint, kSticker };
    // paint is read only for kPaint rows and sticker only for kSticker rows; the other one is left
    // empty.
    struct Case {
        int category;
        int index;
        Does does;
        Color4B paint;        // the colour a stamp on the body lays
        const char* sticker;  // the sticker's picture
    };
    const Case cases[] = {
        {1, 1, Does::kPaint, Color4B(240, 65, 138, 255), nullptr},
        {1, 12, Does::kPaint, Color4B(205, 216, 254, 255), nullptr},
        // Pattern 13 (pink with white dots) is pink at that point of the body.
        {1, 13, Does::kPaint, Color4B(255, 128, 171, 255), nullptr},
        {2, 3, Does::kSticker, {}, "bag2/diaolian/3.png"},
        {3, 1, Does::kSticker, {}, "bag2/deco/1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "category " << c.category << " item " << c.index);
        openWithBag();
        chooseCategory(table_, c.category);
        // The index counts within the open category, so the category has to be chosen first: item
        // 3 of category 2 is bag2/diaolian/3.png, while item 1 of category 3 is bag2/deco/1.png.
        table_->onItemBar(c.index, false);
        Bag* bag = table_->getBag();
        if (c.does == Does::kPaint) {
            EXPECT_TRUE(bag->isScribbleEnabled());
            EXPECT_EQ(bag->getCategoryId(), 1);
            EXPECT_TRUE(stickers().empty());
            // The colour is compared with an allowance of 10, not exactly, and this form of check
            // prints both colours when it fails.
            EXPECT_PRED3(gltest::near, paintBody(), c.paint, 10);
        } else {
            EXPECT_FALSE(bag->isScribbleEnabled());
            ASSERT_EQ(stickers().size(), 1u);
            MoveScaleSprite* sticker = stickers().front();
            EXPECT_EQ(sticker->getTexture(), texture(c.sticker));
            EXPECT_EQ(sticker->getPosition(), Vec2(320, 550));
            EXPECT_EQ(sticker->getLocalZOrder(), 200);
            EXPECT_FALSE(sticker->getIsClipe());
            // The rectangle runs from 107.5 to 532.5 across and from 333.5 to 666.5 up, so its
            // middle (320, 500) is 70 below the bag's centre. The sticker's starting point (320,
            // 550) lies inside it.
            EXPECT_EQ(sticker->getActiveRect(), engine::Rect(320 - 212.5f, 570 - 166.5f - 70, 425, 333));
            EXPECT_EQ(blings(), 1);
        }
        table_->removeFromParent();
    }
}

TEST_F(BagSceneTest, APendantAfterPaintingStopsThePaintAndOnlyTheFirstStickerShowsTheZoomHint) {
    openWithBag();
    chooseCategory(table_, 1);
    table_->onItemBar(2, false);
    // Painting must be on at this point, or the check that the pendant switches it off would pass
    // without proving anything.
    ASSERT_TRUE(table_->getBag()->isScribbleEnabled());

    chooseCategory(table_, 2);
    table_->onItemBar(1, false);
    EXPECT_FALSE(table_->getBag()->isScribbleEnabled());
    EXPECT_TRUE(table_->isStickerHintShown());
    frame();
    engine::Armature* hint = table_->getZoomHint();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->getPosition(), Vec2(320, 550));
    // The hint goes away by itself, with no touch, within these 1.6 s.
    run(1.6f);
    EXPECT_FALSE(hint->isVisible());

    // The second sticker comes from another category, which shows that the hint is given once for
    // the table and not once for each category.
    chooseCategory(table_, 3);
    table_->onItemBar(2, false);
    frame();
    EXPECT_FALSE(hint->isVisible()) << "the second sticker shows no hint";
    EXPECT_EQ(stickers().size(), 2u);
    EXPECT_EQ(blings(), 1) << "each sticker's burst replaces the last";
}

TEST_F(BagSceneTest, ItemsChimeEveryTimeButPraiseAtMostOnceInFourSeconds) {
    const std::vector<std::string>& praise = DesignTableLayer::praiseList();
    openWithBag();
    chooseCategory(table_, 1);
    forgetSounds();
    // Five items half a second apart take 2.5 s, all within the four seconds opened by the first
    // one's praise.
    for (int i = 1; i <= 5; ++i) {
        table_->onItemBar(i, false);
        run(0.5f);
    }
    EXPECT_EQ(playedCount(DesignTableLayer::kMagicSound), 5);
    // Counts a play of any sound in the praise list, so the test does not depend on which one is
    // chosen.
    EXPECT_EQ(playedFrom(praise), 1);
    EXPECT_TRUE(table_->isPraiseBusy());
    // 2.5 + 1.6 = 4.1 s since the first praise, just past the limit, so the next item may praise
    // again.
    run(1.6f);
    EXPECT_FALSE(table_->isPraiseBusy());
    table_->onItemBar(6, false);
    EXPECT_EQ(playedFrom(praise), 2);
}

TEST_F(BagSceneTest, TouchingTheTableClosesTheOpenStrip) {
    openWithBag();
    chooseCategory(table_, 2);
    // The point is to the right of the bag, which ends at 320 + 222.5 = 542.5, so the touch falls
    // on the table.
    tap(Vec2(600, 700));
    // 0 stands for no open category. Were it still 2, the next choice of 2 would count as the open
    // category again and change nothing.
    EXPECT_EQ(table_->getCurrentCategory(), 0);
    chooseCategory(table_, 2);
    EXPECT_EQ(table_->getCurrentCategory(), 2) << "and the category opens afresh";
}

} // namespace
