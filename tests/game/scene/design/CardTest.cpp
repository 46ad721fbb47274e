// The card on pictures of its own: a 100 x 120 card whose top-right corner (x 70.., y ..30 from the top)
// is cut away, standing at (320, 480); a signature strip of 140 x 30 at (0, -40) below its middle, wider
// than the card and opaque only for x 10..129, so the strip's ends stick out beyond the outline.
#include "scene/design/Card.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "game/widgets/WidgetTestSupport.h"
#include "scribble/ScribbleShapeNode.h"
#include "widgets/MoveScaleSprite.h"

using engine::Color4B;
using engine::Vec2;

namespace {

const Vec2 kCardPoint(320, 480);
const Color4B kInk(0, 0, 255, 255);

// Measured from the card's middle, the card covers x -50 to 50, the strip -70 to 70 and its opaque
// part -60 to 60. Ink can therefore lie on the strip between 50 and 60 on either side and still be
// outside the card, which the clipping test depends on.
class CardTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        if (IsSkipped()) return;
        // Here y counts from the top row down, so y below 30 is the upper part of the card.
        writePicture("card/card/1.png", 100, 120, [](int x, int y) {
            return x >= 70 && y < 30 ? gltest::kClear : Color4B(250, 240, 240, 255);
        });
        picture("card/card/3.png", 100, 120, Color4B(200, 255, 200, 255));
        picture("card/format/2.png", 80, 40, Color4B(255, 200, 0, 255));
        // The set picture is larger than the 100 x 120 card, so it would lose its border if it
        // were placed inside the clip.
        picture("card/set/1.png", 130, 160, Color4B(255, 0, 255, 255));
        picture("card/set/2.png", 130, 160, Color4B(0, 255, 255, 255));
        picture("card/tiezhi/4.png", 30, 30, gltest::kRed);
        writePicture("card/qianming.png", 140, 30, [](int x, int) {
            return x >= 10 && x < 130 ? Color4B(255, 255, 240, 255) : gltest::kClear;
        });
        picture("pen/solid_8_feather.png", 8, 8, gltest::kWhite);
    }

    // The card point is left unset here. A test that adds stickers calls setCardPoint first, as
    // their active rectangle is laid around it.
    Card* makeCard() {
        Card* card = Card::create(1);
        card->setPosition(kCardPoint);
        scene()->addChild(card);
        return card;
    }
    static engine::Texture2D* texture(const std::string& name) {
        return engine::TextureCache::getInstance()->addImage(name);
    }
    static engine::Texture2D* textureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite != nullptr ? sprite->getTexture() : nullptr;
    }
    /// A pen stroke from far left of the card to far right of it, through the signature strip.
    void writeAcross(Card* card) {
        // Writing stays switched on after this helper, with the ink colour still chosen.
        card->getScribeNode()->useTargetColor(engine::Color4F(kInk));
        card->setEnableScribble(true);
        // The stroke starts at x -90, outside the strip's picture, and must still mark the strip
        // when it gets there. Moves of 5 points then carry it out past the other end.
        began(1, kCardPoint + Vec2(-90, -40));
        for (float x = -80; x <= 90; x += 5) moved(1, kCardPoint + Vec2(x, -40));
        ended(1, kCardPoint + Vec2(90, -40));
    }
};

TEST_F(CardTest, TheSignatureTakesInkOnlyOnTheStripAndShowsOnlyInsideTheOutline) {
    Card* card = makeCard();
    writeAcross(card);
    // A sticker half over the cut-away corner: only its part on the card shows.
    card->setCardPoint(kCardPoint);
    card->addSticker("tiezhi", 3, 4);
    // The new sticker is taken as the clip's last child. At (20, 45) it covers x 5 to 35 and y 30
    // to 60 from the middle, and the cut corner starts at x 20 and y 30, so its left half is on
    // the card and its right half is over the gap.
    card->getClip()->getChildren().back()->setPosition(20, 45);

    // The canvas: ink only where the strip is opaque.
    engine::RefPtr<engine::Image> canvas(card->getScribeNode()->getCanvas()->newImage());
    // The canvas is as wide as the strip, so canvas x is the distance from the card's middle plus
    // 70.
    ASSERT_EQ(canvas->getWidth(), 140);
    const int row = canvas->getHeight() / 2;
    // These columns lie outside 10 to 129, where the strip is transparent, although the pen passed
    // over every one of them.
    for (int x : {0, 5, 9, 130, 135, 139}) EXPECT_EQ(gltest::imagePixel(canvas.get(), x, row).a, 0) << x;
    for (int x : {12, 40, 70, 100, 127}) EXPECT_COLOR_NEAR(gltest::imagePixel(canvas.get(), x, row), kInk) << x;

    // The screen: the strip's inked ends outside the card's outline are clipped away.
    drawFrame(scene());
    const std::vector<uint8_t> screen = this->screen();
    auto ink = [&](float dx) { return pixelOf(screen, static_cast<int>(kCardPoint.x + dx), static_cast<int>(kCardPoint.y - 40)); };
    for (float dx : {-45.0f, 0.0f, 45.0f}) EXPECT_COLOR_NEAR(ink(dx), kInk) << dx;
    // The offsets -58 and 53 are canvas columns 12 and 123, inside the inked part. Black on the
    // screen therefore comes from the clip and not from missing ink.
    for (float dx : {-58.0f, -53.0f, 53.0f, 58.0f}) EXPECT_COLOR_NEAR(ink(dx), gltest::kBlack) << dx;
    // The two points are 12 and 28 to the right of the middle, one on each side of the corner's
    // edge at 20.
    EXPECT_COLOR_NEAR(pixelOf(screen, 320 + 12, 480 + 45), gltest::kRed);
    EXPECT_COLOR_NEAR(pixelOf(screen, 320 + 28, 480 + 45), gltest::kBlack) << "the outline's alpha cuts the corner";
}

TEST_F(CardTest, WritingIsOffUntilTheSceneSwitchesItOn) {
    Card* card = makeCard();
    EXPECT_FALSE(card->isScribbleEnabled());
    began(1, kCardPoint + Vec2(-30, -40));
    moved(1, kCardPoint + Vec2(30, -40));
    ended(1, kCardPoint + Vec2(30, -40));
    engine::RefPtr<engine::Image> canvas(card->getScribeNode()->getCanvas()->newImage());
    // Column 70 is the middle of the strip, and the stroke from -30 to 30 passes right over it, so
    // only the switch can have kept it empty.
    EXPECT_EQ(gltest::imagePixel(canvas.get(), 70, canvas->getHeight() / 2).a, 0);
}

TEST_F(CardTest, EachCategoryHoldsOnePictureWhereItBelongs) {
    Card* card = makeCard();
    engine::ClippingNode* clip = card->getClip();
    // The outline is remembered before any change, so the test can tell a kept stencil from a new
    // one with the same picture.
    engine::Node* outline = clip->getStencil();
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), Card::kAlphaThreshold);
    EXPECT_EQ(textureOf(card->getLayer(1)), texture("card/card/1.png"));

    // The arguments are folder, category and picture number: this puts card/card/3.png into layer
    // 1.
    card->changeSkin("card", 1, 3);
    ASSERT_NE(card->getLayer(1), nullptr);
    EXPECT_EQ(card->getLayer(1)->getParent(), clip);
    EXPECT_EQ(textureOf(card->getLayer(1)), texture("card/card/3.png"));
    EXPECT_EQ(clip->getStencil(), outline);
    EXPECT_EQ(textureOf(outline), texture("card/card/1.png")) << "the outline stays the first card's";

    card->changeSkin("format", 2, 2);
    ASSERT_NE(card->getLayer(2), nullptr);
    EXPECT_EQ(card->getLayer(2)->getParent(), clip);
    EXPECT_EQ(card->getLayer(2)->getLocalZOrder(), 2);

    card->changeSkin("set", 5, 1);
    // The second set must replace the first. Counting children by tag 605 finds a leftover that
    // getLayer, which returns one node, would not reveal.
    card->changeSkin("set", 5, 2);
    int sets = 0;
    for (engine::Node* child : card->getChildren()) sets += child->getTag() == 605 ? 1 : 0;
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(card->getLayer(5)->getParent(), card) << "behind the clip, outside it";
    EXPECT_EQ(card->getLayer(5)->getPosition(), Card::kSetOffset);
    EXPECT_EQ(card->getLayer(5)->getLocalZOrder(), 1);
    EXPECT_EQ(textureOf(card->getLayer(5)), texture("card/set/2.png"));
}

TEST_F(CardTest, StickersPileUpInTheClipAroundTheCardPoint) {
    Card* card = makeCard();
    // The point is given before the stickers are made, because the rectangle checked below is
    // centred on it.
    card->setCardPoint(kCardPoint);
    card->addSticker("tiezhi", 3, 4);
    // The same item is added twice on purpose: stickers gather, unlike the layers, which hold one
    // picture per category.
    card->addSticker("tiezhi", 3, 4);
    std::vector<MoveScaleSprite*> stickers;
    for (engine::Node* child : card->getClip()->getChildren()) {
        if (auto* sticker = dynamic_cast<MoveScaleSprite*>(child)) stickers.push_back(sticker);
    }
    ASSERT_EQ(stickers.size(), 2u);
    // At 30 a sticker lies above the format layer, which has order 2 in the same clip.
    EXPECT_EQ(stickers[0]->getLocalZOrder(), 30);
    EXPECT_TRUE(stickers[0]->getIsClipe());
    // The rectangle is in world points, x 122 to 518 and y 270 to 690, while the sticker's own
    // position is counted from the card's middle.
    EXPECT_EQ(stickers[0]->getActiveRect(), engine::Rect(320 - 198, 480 - 210, 396, 420));
    EXPECT_EQ(stickers[0]->getPosition(), Vec2(0, 0)) << "in the middle of the card";
}

} // namespace
