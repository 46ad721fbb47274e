// The card-design table over the demo pack: what each item does, the pens, the hints once a visit, the
// praise and the next button.
#include "scene/CardScene.h"

#include <gtest/gtest.h>

#include "engine/armature/Armature.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/scene/design/DesignSceneTest.h"
#include "scribble/ScribbleShapeNode.h"
#include "widgets/MoveScaleSprite.h"

using engine::Color4B;
using engine::Vec2;

namespace {

// The card (340 x 400, scale 1.1) stands at (320, 570); its signature strip lies 400 / 3 points below the
// middle, 1.1 times that on the screen.
const Vec2 kSignPoint(320, 570 - 1.1f * 400 / 3);

// The tests drive the table by calling what its bars would call, then look at the card's layers,
// the played sounds and the signature canvas. Real touches are sent only for writing.
class CardSceneTest : public designtest::DesignSceneTest {
protected:
    // The frame lets the table run once before a test looks at it. The scene keeps the table
    // alive, so after removeFromParent table_ must not be used until open has set it again.
    CardScene* open() {
        table_ = CardScene::create();
        scene()->addChild(table_);
        frame();
        return table_;
    }
    Card* card() const { return table_->getCard(); }
    static engine::Texture2D* texture(const std::string& name) {
        // Pictures are compared by texture pointer, which relies on the cache handing out the same
        // texture for the same name.
        return engine::TextureCache::getInstance()->addImage(name);
    }
    // A null node and a node that is not a sprite both give null, so a missing layer fails the
    // comparison instead of crashing the test.
    static engine::Texture2D* textureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite != nullptr ? sprite->getTexture() : nullptr;
    }
    int stickers() const {
        int count = 0;
        // Stickers are told apart by type, because the clip holds the card's picture and format
        // layers as well.
        for (engine::Node* child : card()->getClip()->getChildren()) count += dynamic_cast<MoveScaleSprite*>(child) ? 1 : 0;
        return count;
    }
    /// A short stroke across the middle of the signature strip; the canvas pixel at its middle.
    Color4B writeAndRead() {
        // The stroke is 80 points long on the screen. At the card's scale of 1.1 that is about 73
        // points on the strip, centred on the pixel that is read afterwards.
        began(1, kSignPoint - Vec2(40, 0));
        moved(1, kSignPoint);
        moved(1, kSignPoint + Vec2(40, 0));
        ended(1, kSignPoint + Vec2(40, 0));
        return inkAtMiddle();
    }
    Color4B inkAtMiddle() const {
        engine::RefPtr<engine::Image> canvas(card()->getScribeNode()->getCanvas()->newImage());
        // The middle of the canvas is sampled, so it hardly matters whether rows are counted from
        // the top or from the bottom.
        return gltest::imagePixel(canvas.get(), canvas->getWidth() / 2, canvas->getHeight() / 2);
    }

    CardScene* table_ = nullptr;
};

TEST_F(CardSceneTest, OpensWithCardOneAndTheCardCategoryCountedOpen) {
    open();
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->getCardNumber(), 1);
    EXPECT_FLOAT_EQ(card()->getScale(), 1.1f);
    EXPECT_EQ(card()->getPosition(), Vec2(320, 570));
    EXPECT_EQ(table_->getCurrentCategory(), 1);
    // Eight pens stand behind signature items 2 to 9, as item 1 is the wipe.
    EXPECT_EQ(table_->getPenColors().size(), 8u);
    EXPECT_FALSE(table_->getNextButton()->isVisible());
    EXPECT_EQ(playedCount("sound/guide/card.wav"), 1);
    EXPECT_EQ(countCalls("AnalyticsCenterJni.sendScreenEvent(quenby2.0_minigame_carddesign)"), 1);

    // The card's own button first: no category sound, as the card category counts as open.
    forgetSounds();
    chooseCategory(table_, 1);
    EXPECT_EQ(playedCount(DesignTableLayer::kCategorySound), 0);
}

TEST_F(CardSceneTest, EachItemGoesIntoItsCategorysLayer) {
    struct Case {
        int category;
        int index;
        int tag;              // the layer it lands in (0: a sticker)
        const char* picture;  // what that layer shows
    };
    // Category 4 has no row because its items switch pens and place no picture. Tag 0 marks the
    // row that is checked by counting stickers.
    const Case cases[] = {
        {1, 3, 601, "card/card/3.png"},
        {2, 2, 602, "card/format/2.png"},
        {3, 4, 0, "card/tiezhi/4.png"},
        {5, 2, 605, "card/set/2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "category " << c.category << " item " << c.index);
        // A new table per case means the sticker count starts at 0 and no layer comes from an
        // earlier row.
        open();
        chooseCategory(table_, c.category);
        table_->onItemBar(c.index, false);
        if (c.tag == 0) {
            EXPECT_EQ(stickers(), 1);
            EXPECT_EQ(card()->getCardPoint(), Vec2(320, 570));
        } else {
            // Taking the base off the tag gives the number getLayer expects, for instance 5 for
            // tag 605.
            EXPECT_EQ(textureOf(card()->getLayer(c.tag - Card::kTagBase)), texture(c.picture));
        }
        EXPECT_FALSE(card()->isScribbleEnabled());
        table_->removeFromParent();
    }
}

TEST_F(CardSceneTest, PensWriteInTheirColourTheWipeClearsAndOtherItemsStopTheWriting) {
    open();
    // Each stroke closes the strip, as any touch on the table does; the pens are chosen from it afresh.
    auto choose = [this](int category, int item) {
        chooseCategory(table_, category);
        table_->onItemBar(item, false);
    };
    choose(4, 2);
    ASSERT_TRUE(card()->isScribbleEnabled());
    // Item 2 is the first pen. The colour is compared with a tolerance of 6, not exactly.
    EXPECT_PRED3(gltest::near, writeAndRead(), Color4B(222, 62, 62, 255), 6) << "the first pen";
    // The stroke itself was the touch that closed the strip, so no category is open any more.
    EXPECT_EQ(table_->getCurrentCategory(), 0);

    choose(4, 9);
    // This stroke covers the same place as the first one, so the later pen has to hide the earlier
    // ink.
    EXPECT_PRED3(gltest::near, writeAndRead(), Color4B(28, 208, 194, 255), 6) << "the eighth pen";

    choose(4, 1);
    EXPECT_FALSE(card()->isScribbleEnabled());
    EXPECT_EQ(inkAtMiddle().a, 0) << "the wipe clears what was written";
    // The returned colour is not used. The stroke is made only to prove on the next line that it
    // leaves nothing.
    writeAndRead();
    EXPECT_EQ(inkAtMiddle().a, 0) << "and leaves writing off";

    choose(4, 5);
    choose(3, 1);
    EXPECT_FALSE(card()->isScribbleEnabled()) << "a sticker stops the pen";
    // The wipe emptied the canvas and no stroke was made with the pen of item 5, so an alpha of 0
    // here means that this very stroke wrote nothing.
    EXPECT_EQ(writeAndRead().a, 0);
}

TEST_F(CardSceneTest, ASignatureItemWithNoPenBehindItIsIgnored) {
    open();
    chooseCategory(table_, 4);
    table_->onItemBar(3, false);
    ASSERT_TRUE(card()->isScribbleEnabled());
    forgetSounds();
    // Item n takes pen n - 1, so item 10 would need a ninth pen and there are eight. The sounds
    // were forgotten just before, so the empty list shows that this call made none.
    table_->onItemBar(10, false);
    EXPECT_TRUE(card()->isScribbleEnabled()) << "the pen in hand stays";
    EXPECT_TRUE(effects().empty());
}

TEST_F(CardSceneTest, EachHintShowsOnceAVisit) {
    open();
    // Both pointers are fetched once and used for the whole first visit, so the later checks look
    // at the same two hints being shown and hidden.
    engine::Armature* zoom = table_->getZoomHint();
    engine::Armature* hand = table_->getHandHint();
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(hand, nullptr);

    // The hand comes with the first signature item, even the wipe.
    chooseCategory(table_, 4);
    table_->onItemBar(1, false);
    frame();
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), Vec2(320 - 50, 570 - 180));
    // The clock is run past the hint's showing time, so it must have hidden itself without a
    // touch. The zoom hint below is gone after 1.6 seconds.
    run(2.6f);
    EXPECT_FALSE(hand->isVisible());
    table_->onItemBar(2, false);
    frame();
    EXPECT_FALSE(hand->isVisible());

    // The hand hint has been used up by now, and the zoom hint must still come, so each keeps its
    // own count of having been shown.
    chooseCategory(table_, 3);
    table_->onItemBar(1, false);
    frame();
    EXPECT_TRUE(zoom->isVisible());
    EXPECT_EQ(zoom->getPosition(), Vec2(320, 570));
    run(1.6f);
    EXPECT_FALSE(zoom->isVisible());
    table_->onItemBar(2, false);
    frame();
    EXPECT_FALSE(zoom->isVisible());

    // A new visit shows them again.
    table_->removeFromParent();
    open();
    chooseCategory(table_, 3);
    table_->onItemBar(1, false);
    frame();
    // The hint is asked for again because the earlier pointers belong to the table that was
    // removed.
    EXPECT_TRUE(table_->getZoomHint()->isVisible());
}

TEST_F(CardSceneTest, TheFirstItemOfAVisitPraisesAndTheNextButtonFollowsFormatsAndStickers) {
    open();
    // Without this the sounds of opening the table would still be in the list that is counted
    // below.
    forgetSounds();
    chooseCategory(table_, 2);
    table_->onItemBar(1, false);
    EXPECT_EQ(playedFrom(DesignTableLayer::praiseList()), 1) << "the praise is free when the visit starts";
    EXPECT_EQ(playedCount(DesignTableLayer::kMagicSound), 1);
    EXPECT_FALSE(table_->getNextButton()->isVisible());
    chooseCategory(table_, 3);
    // With a format item in place, opening the sticker category is enough to bring the button. No
    // sticker has been picked yet.
    EXPECT_TRUE(table_->getNextButton()->isVisible());
}

} // namespace
