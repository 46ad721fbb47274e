// The decoration sticker over a mask fixture in the writable folder: pinch and turn, the drop test at the
// box's lower-left corner, the one held sticker, and what a release or a scene change does to them.
#include "tailor/NailDecoSprite.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "game/tailor/DecorateTestSupport.h"

using engine::Vec2;

namespace {

// The mask is window-sized; the band x 100..320 is the garment. Two strips of the empty right half test the
// colour rule: at y 100..200 the pixels are transparent but blue (not empty), at y 200..300 transparent
// but red (empty: red is not looked at).
engine::Color4B maskPixel(int x, int yFromTop) {
    const int y = 960 - yFromTop;
    if (x >= 100 && x < 320) return engine::Color4B(255, 255, 255, 255);
    if (y >= 100 && y < 200) return engine::Color4B(0, 0, 255, 0);
    if (y >= 200 && y < 300) return engine::Color4B(255, 0, 0, 0);
    return engine::Color4B(0, 0, 0, 0);
}

class NailDecoSpriteTest : public tailortest::ScratchWritableTest {
protected:
    void SetUp() override {
        ScratchWritableTest::SetUp();
        if (IsSkipped()) return;
        sticker_ = writePicture("sticker.png", 100, 100, gltest::kRed);
    }
    void writeMask() { writePicture(NailDecoSprite::kMaskFile, 640, 960, maskPixel); }

    // A 100 x 100 sticker with the workshop's limits, centred at `at`, that counts its drop-outs and takes
    // itself off the stage from inside the callback, as the workshop does.
    NailDecoSprite* makeSticker(Vec2 at, engine::Node* parent = nullptr) {
        NailDecoSprite* sticker = NailDecoSprite::create(sticker_);
        EXPECT_NE(sticker, nullptr);
        sticker->setMaxScale(2.0f);
        sticker->setMinScale(0.25f);
        sticker->setTouchEnable(true);
        sticker->setDropOutCallback([this](engine::Ref* dropped) {
            ++dropOuts_;
            auto* self = static_cast<NailDecoSprite*>(dropped);
            heldAtDropOut_ = NailDecoSprite::isHasDecoSelect;
            maskAtDropOut_ = self->getMask() != nullptr;
            self->removeFromParent();
        });
        sticker->setPosition(at);
        (parent != nullptr ? parent : scene())->addChild(sticker);
        return sticker;
    }

    std::string sticker_;
    int dropOuts_ = 0;
    bool heldAtDropOut_ = true;
    bool maskAtDropOut_ = true;
};

TEST_F(NailDecoSpriteTest, APinchScalesBetweenTheWorkshopLimits) {
    writeMask();
    struct Case {
        float distance; // the second finger's distance from the first after the move; 100 at the start
        float scale;
    };
    for (const Case& c : {Case{200, 2.0f}, Case{300, 2.0f}, Case{10, 0.25f}, Case{150, 1.5f}, Case{50, 0.5f}}) {
        SCOPED_TRACE(c.distance);
        engine::RefPtr<NailDecoSprite> sticker = makeSticker(Vec2(200, 480));
        began(1, Vec2(200, 480));
        began(2, Vec2(300, 480)); // outside the sticker: the held one takes it anyway
        moved(2, Vec2(200 + c.distance, 480));
        EXPECT_FLOAT_EQ(sticker->getScale(), c.scale);
        ended(2, Vec2(200 + c.distance, 480));
        ended(1, Vec2(200, 480));
        sticker->removeFromParent();
    }
}

TEST_F(NailDecoSpriteTest, TwoFingersTurnItAboutTheFirstAndOneLiftedLeavesTheOtherDragging) {
    writeMask();
    NailDecoSprite* sticker = makeSticker(Vec2(200, 480));
    began(1, Vec2(180, 500));
    EXPECT_FLOAT_EQ(sticker->getAnchorPoint().x, 0.3f);
    EXPECT_FLOAT_EQ(sticker->getAnchorPoint().y, 0.7f);
    EXPECT_EQ(sticker->getPosition(), Vec2(180, 500)) << "the picture stays where it was";
    began(2, Vec2(280, 500));
    moved(2, Vec2(180, 400)); // from right of the first finger to below it: a quarter turn clockwise
    EXPECT_NEAR(sticker->getRotation(), 90.0f, 1e-3);
    EXPECT_EQ(sticker->getTouchCount(), 2u);

    ended(2, Vec2(180, 400));
    moved(1, Vec2(170, 520));
    EXPECT_EQ(sticker->getPosition(), Vec2(170, 520)) << "the first finger drags on, the pivot unchanged";
    EXPECT_FLOAT_EQ(sticker->getAnchorPoint().x, 0.3f);
    ended(1, Vec2(170, 520));
}

TEST_F(NailDecoSpriteTest, TheDropTestReadsTheMaskAtTheBoxsLowerLeftCorner) {
    writeMask();
    struct Case {
        const char* what;
        Vec2 centre; // where the sticker ends up; its box is 100 x 100
        bool stays;
    };
    const Case cases[] = {
        {"on the garment", {200, 480}, true},
        {"centre on the garment, corner off it", {140, 480}, false},
        {"corner just on the garment, most of it outside", {369, 480}, true},
        {"corner just off the garment", {371, 480}, false},
        {"corner on transparent blue", {500, 200}, true},
        {"corner on transparent red", {500, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dropOuts_ = 0;
        engine::RefPtr<NailDecoSprite> sticker = makeSticker(Vec2(100, 480));
        began(1, Vec2(100, 480));
        moved(1, c.centre);
        ended(1, c.centre);
        EXPECT_EQ(sticker->getParent() != nullptr, c.stays);
        EXPECT_EQ(dropOuts_, c.stays ? 0 : 1);
        EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
        EXPECT_FALSE(sticker->getGhost()->isVisible());
        sticker->removeFromParent();
    }
}

TEST_F(NailDecoSpriteTest, ADroppedStickerHasSettledBeforeItsOwnerRemovesItAndLivesThroughTheCallback) {
    writeMask();
    NailDecoSprite* sticker = makeSticker(Vec2(100, 480));
    began(1, Vec2(100, 480));
    moved(1, Vec2(500, 480));
    ended(1, Vec2(500, 480)); // the callback drops the scene's only reference
    EXPECT_EQ(dropOuts_, 1);
    EXPECT_FALSE(heldAtDropOut_) << "the selection was free before the callback";
    EXPECT_FALSE(maskAtDropOut_) << "the mask was let go before the callback";
    EXPECT_TRUE(scene()->getChildren().empty());
    (void)sticker;
    frame();
}

TEST_F(NailDecoSpriteTest, WithoutAMaskItMakesNoDropTest) {
    // No mask written yet, then a mask that cannot be decoded.
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken);
        if (broken) {
            std::FILE* file = std::fopen((scratchFolder() + NailDecoSprite::kMaskFile).c_str(), "wb");
            ASSERT_NE(file, nullptr);
            std::fputs("not a picture", file);
            std::fclose(file);
        }
        engine::RefPtr<NailDecoSprite> sticker = makeSticker(Vec2(100, 480));
        EXPECT_EQ(sticker->getMask(), nullptr);
        began(1, Vec2(100, 480));
        moved(1, Vec2(500, 480));
        ended(1, Vec2(500, 480));
        EXPECT_EQ(dropOuts_, 0);
        EXPECT_NE(sticker->getParent(), nullptr);
        EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
        sticker->removeFromParent();
    }
}

TEST_F(NailDecoSpriteTest, OneStickerIsHeldAtATimeAndACancelNeverRemovesIt) {
    writeMask();
    NailDecoSprite* below = makeSticker(Vec2(200, 480));
    NailDecoSprite* above = makeSticker(Vec2(200, 400)); // added later: in front of `below`
    began(1, Vec2(200, 440)); // where the two overlap
    EXPECT_EQ(above->getTouchCount(), 1u);
    EXPECT_TRUE(above->getGhost()->isVisible());
    began(2, Vec2(200, 510)); // on `below` only: it is not free, so the held sticker takes the finger
    EXPECT_EQ(below->getTouchCount(), 0u);
    EXPECT_EQ(above->getTouchCount(), 2u);
    cancelled(2, Vec2(200, 510));
    moved(1, Vec2(600, 440));
    cancelled(1, Vec2(600, 440)); // off the garment, but a cancel makes no drop test
    EXPECT_EQ(dropOuts_, 0);
    EXPECT_NE(above->getParent(), nullptr);
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);

    began(3, Vec2(200, 520));
    EXPECT_EQ(below->getTouchCount(), 1u) << "free again";
    ended(3, Vec2(200, 520));
}

TEST_F(NailDecoSpriteTest, AStickerInAHiddenParentRefusesEveryTouch) {
    writeMask();
    engine::Node* parent = engine::Node::create();
    scene()->addChild(parent);
    NailDecoSprite* sticker = makeSticker(Vec2(200, 480), parent);
    parent->setVisible(false);
    began(1, Vec2(200, 480));
    EXPECT_EQ(sticker->getTouchCount(), 0u);
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
    ended(1, Vec2(200, 480));
}

TEST_F(NailDecoSpriteTest, AHeldStickerThatLeavesTheStageOrGoesFreesTheSelection) {
    writeMask();
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        engine::RefPtr<NailDecoSprite> held = makeSticker(Vec2(200, 480));
        NailDecoSprite* other = makeSticker(Vec2(100, 200));
        began(1, Vec2(200, 480));
        ASSERT_TRUE(NailDecoSprite::isHasDecoSelect);
        held->removeFromParent(); // the scene changes during the drag
        if (destroyed) held = nullptr;
        EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
        cancelled(1, Vec2(200, 480));

        began(2, Vec2(100, 200));
        EXPECT_EQ(other->getTouchCount(), 1u) << "the other sticker can be picked up";
        ended(2, Vec2(100, 200));
        other->removeFromParent();
    }
}

TEST_F(NailDecoSpriteTest, AStickerThatIsNotHeldLeavesTheSelectionAlone) {
    writeMask();
    NailDecoSprite* held = makeSticker(Vec2(200, 480));
    engine::RefPtr<NailDecoSprite> idle = makeSticker(Vec2(100, 200));
    began(1, Vec2(200, 480));
    idle->removeFromParent();
    idle = nullptr;
    EXPECT_TRUE(NailDecoSprite::isHasDecoSelect);
    ended(1, Vec2(200, 480));
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
    EXPECT_NE(held->getParent(), nullptr);
}

} // namespace
