// The stitch-trace cloth on small pieces of its own: stitches, the path test, the endless strip, steering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/draw/DrawNode.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/TracesLayer.h"

namespace {

using Piece = TracesLayer::_MaterialTracesFile;

// Pieces of 100 x 200 hung in a 100 x 300 strip whose top centre stands at (320, 800): the strip spans
// x 270..370 and y 500..800, the first piece y 600..800. The mask is white on the columns 40 to 59.
constexpr float kTop = 800.0f;
const engine::Vec2 kOnPath(320, 700);
const engine::Vec2 kOffPath(290, 700);

class TracesLayerTest : public tailortest::TailorTest {
protected:
    void SetUp() override {
        TailorTest::SetUp();
        if (IsSkipped()) return;
        const std::string fabric = writePicture("fabric.png", 100, 200, gltest::kBlue);
        const std::string clear = writePicture("clear.png", 100, 200, gltest::kClear);
        const std::string band = writePicture("band.png", 100, 200, [](int x, int) {
            return x >= 40 && x < 60 ? gltest::kWhite : engine::Color4B(255, 255, 255, 0);
        });
        const std::string white = writePicture("white.png", 100, 200, gltest::kWhite);
        piece_ = {fabric, clear, clear, band};
        wholePiece_ = {fabric, clear, clear, white};
    }

    TracesLayer* make(const std::vector<Piece>& pieces) {
        TracesLayer* cloth = TracesLayer::createWithSize(engine::Size(100, 300), engine::Vec2(), pieces);
        EXPECT_NE(cloth, nullptr);
        cloth->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        cloth->setPosition(320, kTop);
        cloth->setTracesOutCallBack([this, cloth] {
            ++misses_;
            drawnAtMiss_ = cloth->getStitchCanvas()->getVertexCount();
        });
        scene()->addChild(cloth);
        return cloth;
    }

    Piece piece_;
    Piece wholePiece_;
    int misses_ = 0;
    std::size_t drawnAtMiss_ = 0;
};

TEST_F(TracesLayerTest, EachStitchIsDrawnFromTheSecondOnAndAMissIsReportedAfterItIsDrawn) {
    TracesLayer* cloth = make({piece_, piece_});
    cloth->turnOnMachine(kOnPath);
    run(0.1f);  // each window below then holds one stitch, 0.7 s after the one before
    struct Stitch {
        engine::Vec2 needle;
        std::size_t points;
        bool drawn;
        int misses;
    };
    const Stitch stitches[] = {
        {kOnPath, 1, false, 0},   // the first stitch only marks its hole
        {kOnPath, 2, true, 0},
        {kOffPath, 3, true, 1},   // drawn, then reported
        {kOffPath, 4, true, 2},   // the layer never stops itself
    };
    for (const Stitch& s : stitches) {
        SCOPED_TRACE(s.points);
        cloth->setPinPos(s.needle);
        run(TracesLayer::kTieInterval);
        EXPECT_EQ(cloth->getStitchPoints().size(), s.points);
        EXPECT_EQ(cloth->getStitchCanvas()->getVertexCount() > 0, s.drawn);
        EXPECT_EQ(misses_, s.misses);
    }
    EXPECT_GT(drawnAtMiss_, 0u) << "the missed stitch was on the canvas when the miss was reported";
}

TEST_F(TracesLayerTest, APointInATurnedPiecesBoxButOffItsPictureMisses) {
    TracesLayer* cloth = make({wholePiece_});
    cloth->getHolder()->setRotation(30);
    const TracesLayer::_MaterialTraces piece = cloth->getMaterialTraces().front();
    const engine::Size size = piece.traces->getContentSize();
    EXPECT_TRUE(piece.tieMe(piece.traces->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
    // The turned picture's box reaches its corners' extremes; just inside the box's corner lies off the picture.
    engine::Vec2 lo(1e9f, 1e9f);
    for (const engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(0, size.height),
                                      engine::Vec2(size.width, size.height)}) {
        const engine::Vec2 world = piece.traces->convertToWorldSpace(corner);
        lo = engine::Vec2(std::min(lo.x, world.x), std::min(lo.y, world.y));
    }
    EXPECT_FALSE(piece.tieMe(lo + engine::Vec2(2, 2)));
}

TEST_F(TracesLayerTest, APieceThatLeftAtTheTopGoesUnderTheLastOne) {
    // Three pieces, so "under the last" and "under the first one left" are different places.
    TracesLayer* cloth = make({piece_, piece_, piece_});
    const std::vector<TracesLayer::_MaterialTraces> before = cloth->getMaterialTraces();
    EXPECT_EQ(before[0].material->getPositionY(), 600.0f);
    EXPECT_EQ(before[2].material->getPositionY(), 200.0f);
    cloth->turnOnMachine(kOnPath);
    // The strip climbs 600 points in 25 s; the first piece has left completely after 200 points.
    run(8.2f);
    EXPECT_EQ(cloth->getMaterialTraces()[0].material, before[0].material) << "not yet gone";
    run(0.3f);
    const std::vector<TracesLayer::_MaterialTraces> after = cloth->getMaterialTraces();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].material, before[1].material);
    EXPECT_EQ(after[1].material, before[2].material);
    EXPECT_EQ(after[2].material, before[0].material);
    EXPECT_EQ(before[0].material->getPositionY(), 0.0f) << "right under the third piece";
}

TEST_F(TracesLayerTest, SteeringTurnsOnlyARunningClothFromATouchThatBeganOnIt) {
    TracesLayer* cloth = make({piece_, piece_});
    engine::Node* holder = cloth->getHolder();
    drag(engine::Vec2(300, 650), engine::Vec2(340, 650), 4);
    EXPECT_EQ(holder->getRotation(), 0.0f) << "stopped";

    cloth->turnOnMachine(kOnPath);
    drag(engine::Vec2(300, 650), engine::Vec2(380, 650), 4);
    EXPECT_NEAR(holder->getRotation(), -2.0f, 1e-4f) << "80 points to the right: 2 degrees counter-clockwise";
    drag(engine::Vec2(100, 650), engine::Vec2(300, 650), 4);
    EXPECT_NEAR(holder->getRotation(), -2.0f, 1e-4f) << "began beside the cloth";

    cloth->turnOffMachine();
    EXPECT_EQ(holder->getRotation(), 0.0f);
}

TEST_F(TracesLayerTest, SwitchingOnAgainRestacksClearsAndKeepsOneStitchSchedule) {
    TracesLayer* cloth = make({piece_, piece_});
    cloth->turnOnMachine(kOnPath);
    run(3 * TracesLayer::kTieInterval + 0.1f);
    EXPECT_EQ(cloth->getStitchPoints().size(), 3u);
    cloth->turnOffMachine();
    EXPECT_GT(cloth->getStitchCanvas()->getVertexCount(), 0u) << "the stitches stay on the cloth";
    EXPECT_TRUE(cloth->getStitchPoints().empty());
    const float climbed = cloth->getHolder()->getPositionY();
    run(1.0f);
    EXPECT_EQ(cloth->getHolder()->getPositionY(), climbed) << "stopped where it was";

    cloth->turnOnMachine(kOnPath);
    cloth->turnOnMachine(kOnPath);
    EXPECT_EQ(cloth->getHolder()->getPositionY(), 300.0f) << "back at the start";
    EXPECT_EQ(cloth->getStitchCanvas()->getVertexCount(), 0u);
    run(2 * TracesLayer::kTieInterval + 0.1f);
    EXPECT_EQ(cloth->getStitchPoints().size(), 2u);
    EXPECT_EQ(misses_, 0);
}

} // namespace
