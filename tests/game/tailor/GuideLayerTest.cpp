// The guide overlay: its half second on stage, that it takes no touches, its exit slide and its table.
#include <gtest/gtest.h>

#include "component/helper/NodeHelper.h"
#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/GuideLayer.h"

namespace {

// Drives guide overlays on the test scene by moving time forward with run(), then reads the
// results from the delegate's call count, the scene's child count and the texture cache. An
// overlay can leave in two ways: by itself after its time on stage, or through exitAnimation().
// Both ways call the delegate once, if there is one, and take the overlay off its parent. Tests
// that look at an overlay after it has left hold it in a RefPtr, because the scene no longer keeps
// it alive.
class GuideLayerTest : public tailortest::TailorTest {};

TEST_F(GuideLayerTest, OnlyTheNoneTypeFails) {
    EXPECT_EQ(GuideLayer::create(GuideLayer::GUIDE_NONE), nullptr);
    // 42 lies far past the eight rows of the guide table, so a type without a row still has to
    // give an overlay.
    for (int type : {0, 3, 42}) {
        GuideLayer* guide = GuideLayer::create(static_cast<GuideLayer::GuideType>(type));
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->getColor(), engine::Color3B(255, 255, 0));
        EXPECT_EQ(guide->getOpacity(), 0);
        EXPECT_EQ(guide->getContentSize(), engine::Size(640, 960));
    }
}

TEST_F(GuideLayerTest, HalfASecondOnStageThenTheDelegateAndAwayWithoutBlockingTouches) {
    engine::LayerColor* below = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    NodeHelper::getInstance()->setLayerColorCenterOfScreen(below);
    scene()->addChild(below);
    int touches = 0;
    // isTouchBegan() adds 1 for a touch's start and 0 for its other events, so one tap counts
    // once.
    NodeHelper::getInstance()->addNodeEvent(below, [&](const NodeHelper::_EventParams& p) { touches += p.isTouchBegan(); });

    int called = 0;
    GuideLayer* with = GuideLayer::create(GuideLayer::GUIDE_TAILOR);
    with->setDelegate([&] { ++called; });
    GuideLayer* without = GuideLayer::create(GuideLayer::GUIDE_TAILOR);
    scene()->addChild(with, 10);
    scene()->addChild(without, 11);
    tapAt(engine::Vec2(320, 480));
    EXPECT_EQ(touches, 1) << "the overlay lets touches through";
    // 0.45 s is just short of the half second and the next 0.1 s brings the total to 0.55 s, so
    // the end has to fall between the two checks.
    run(0.45f);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(scene()->getChildrenCount(), 3u);
    run(0.1f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(scene()->getChildrenCount(), 1u) << "both overlays have left, with a delegate or without";
    // One more second shows that the delegate is not called again after the overlay has left.
    run(1.0f);
    EXPECT_EQ(called, 1);
}

TEST_F(GuideLayerTest, LeavingFreesThePicturesOnlyItUsed) {
    const std::string own = writePicture("guide-own.png", 8, 8, gltest::kBlue);
    GuideLayer* guide = GuideLayer::create(GuideLayer::GUIDE_TAILOR);
    // The sprite is the only user of this texture, so the cache can drop it once the overlay and
    // its children are gone.
    guide->addChild(engine::Sprite::create(own));
    scene()->addChild(guide);
    run(0.1f);
    ASSERT_NE(engine::TextureCache::getInstance()->getTextureForKey(own), nullptr);
    run(0.5f);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(own), nullptr);
}

// The exit slide is not used by the game: it runs once, skips what does not exist, and without a second
// node to wait for it ends at once.
TEST_F(GuideLayerTest, TheExitSlideRunsOnceAndSkipsMissingNodes) {
    int called = 0;
    engine::RefPtr<GuideLayer> alone = GuideLayer::create(GuideLayer::GUIDE_TAILOR);
    alone->setDelegate([&] { ++called; });
    scene()->addChild(alone);
    {
        engine::LogCapture log;
        alone->initArmature();
        EXPECT_EQ(alone->getArmature(), nullptr);
        EXPECT_TRUE(log.lines().empty()) << "no armature file: nothing made, nothing said";
    }
    // No time is run here: without a second node the delegate and the removal must happen within
    // the call itself.
    alone->exitAnimation();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(alone->getParent(), nullptr);

    engine::RefPtr<GuideLayer> sliding = GuideLayer::create(GuideLayer::GUIDE_TAILOR);
    engine::Node* second = engine::Node::create();
    scene()->addChild(second);
    scene()->addChild(sliding);
    sliding->setSecondNode(second);
    sliding->setDelegate([&] { ++called; });
    sliding->exitAnimation();
    // The second call must change nothing. If it started another slide, the delegate could be
    // called twice and the count would go from 1 to 3.
    sliding->exitAnimation();
    // The slide ends between 0.2 s and 0.3 s, well before the half second, so the call seen here
    // comes from the slide and not from the overlay's own time limit.
    run(0.2f);
    EXPECT_EQ(called, 1);
    run(0.1f);
    EXPECT_EQ(called, 2) << "once, when the second node has slid out";
    EXPECT_EQ(second->getPosition(), engine::Vec2(640, 0));
    EXPECT_EQ(sliding->getParent(), nullptr);
}

TEST_F(GuideLayerTest, ArmatureNamesAndTheGuideTable) {
    const struct {
        const char* path;
        const char* name;
    } names[] = {
        {"studio/animation/map/bath/bath_model.ExportJson", "bath_model"},
        {"studio/animation/map/noext", "noext"},
        {"door.ExportJson", "door"},
        {"a.b/c", "c"},
        {"", ""},
    };
    // The name is what follows the last slash, without its extension. A dot in a folder must not
    // count: "a.b/c" gives "c".
    for (const auto& n : names) EXPECT_EQ(GuideLayer::armatureNameOf(n.path), n.name) << n.path;
    const auto& table = GuideLayer::guideTable();
    ASSERT_EQ(table.size(), 8u);
    EXPECT_EQ(table[0].armatureFile, "studio/animation/map/bath/bath_model.ExportJson");
    EXPECT_EQ(table[2].position, engine::Vec2(334.01f, 618.76f));
    EXPECT_FLOAT_EQ(table[2].factor, 1.3f);
    EXPECT_EQ(table[7].picture, "ui/guide/show_2.png");
}

} // namespace
