// The fabric on the cutting table, read back from the screen: four quarters cut by a round outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/draw/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/PruneMaterial.h"

namespace {

const engine::Color4B kQuarterColors[4] = {gltest::kRed, gltest::kGreen, gltest::kBlue, gltest::kYellow};
// The screen's middle, where the quarters meet, and the outline's radius around it.
constexpr int kMidX = 320, kMidY = 480, kRadius = 60;

class PruneMaterialTest : public tailortest::TailorTest {
protected:
    void SetUp() override {
        TailorTest::SetUp();
        if (IsSkipped()) return;
        // 100 x 100 quarters of one colour each, and a 200 x 200 outline: an opaque disc in the middle.
        for (int q = 0; q < 4; ++q) quarters_.push_back(writePicture("quarter" + std::to_string(q) + ".png", 100, 100, kQuarterColors[q]));
        stencil_ = writePicture("outline.png", 200, 200, [](int x, int y) {
            const int dx = x - 100, dy = y - 100;
            return dx * dx + dy * dy <= kRadius * kRadius ? gltest::kWhite : gltest::kClear;
        });
    }

    PruneMaterial* show() {
        PruneMaterial* material = PruneMaterial::createWithStencilFiles(stencil_, quarters_, engine::Color3B::WHITE);
        EXPECT_NE(material, nullptr);
        if (material != nullptr) scene()->addChild(material);
        frame();
        return material;
    }

    std::vector<std::string> quarters_;
    std::string stencil_;
};

TEST_F(PruneMaterialTest, QuartersMeetWithoutASeamAndOnlyTheInsideStaysWhenAllLeave) {
    const engine::Color4B background = pixel(5, 5);
    PruneMaterial* material = show();
    ASSERT_NE(material, nullptr);
    // Both sides of each line where the quarters meet, inside and outside the outline.
    for (int d : {1, 30, 45}) {
        SCOPED_TRACE(d);
        EXPECT_COLOR_NEAR(pixel(kMidX - d, kMidY + d - 1), kQuarterColors[0]);
        EXPECT_COLOR_NEAR(pixel(kMidX + d - 1, kMidY + d - 1), kQuarterColors[1]);
        EXPECT_COLOR_NEAR(pixel(kMidX - d, kMidY - d), kQuarterColors[2]);
        EXPECT_COLOR_NEAR(pixel(kMidX + d - 1, kMidY - d), kQuarterColors[3]);
    }
    EXPECT_COLOR_NEAR(pixel(kMidX - 95, kMidY + 95), kQuarterColors[0]) << "the offcut's corner";

    for (int q = 0; q < 4; ++q) material->partLeaves(q);
    run(PruneMaterial::kLeaveSeconds + 0.1f);
    // Inside the outline every quarter stays.
    EXPECT_COLOR_NEAR(pixel(kMidX - 20, kMidY + 20), kQuarterColors[0]);
    EXPECT_COLOR_NEAR(pixel(kMidX + 20, kMidY + 20), kQuarterColors[1]);
    EXPECT_COLOR_NEAR(pixel(kMidX - 20, kMidY - 20), kQuarterColors[2]);
    EXPECT_COLOR_NEAR(pixel(kMidX + 20, kMidY - 20), kQuarterColors[3]);
    // Outside it the table shows where the offcuts were.
    for (const engine::Vec2 corner : {engine::Vec2(-95, 95), engine::Vec2(95, 95), engine::Vec2(-95, -95), engine::Vec2(95, -95)}) {
        EXPECT_COLOR_NEAR(pixel(kMidX + static_cast<int>(corner.x), kMidY + static_cast<int>(corner.y)), background);
    }
    // Each offcut lies 150 points out towards its corner, with the outline's hole in it.
    EXPECT_COLOR_NEAR(pixel(kMidX - 95 - 150, kMidY + 95 + 150), kQuarterColors[0]);
    EXPECT_COLOR_NEAR(pixel(kMidX + 95 + 150, kMidY - 95 - 150), kQuarterColors[3]);
    EXPECT_COLOR_NEAR(pixel(kMidX - 20 - 150, kMidY + 20 + 150), background) << "the hole travels with the offcut";
}

TEST_F(PruneMaterialTest, EachCallSendsTheOffcutFurtherAndAQuarterNotThereIsIgnored) {
    PruneMaterial* material = show();
    ASSERT_NE(material, nullptr);
    engine::ClippingNode* piece = material->getPieces()[2];
    const engine::Vec2 start = piece->getPosition();
    material->partLeaves(2);
    material->partLeaves(2);
    run(PruneMaterial::kLeaveSeconds + 0.1f);
    EXPECT_EQ(piece->getPosition(), start + engine::Vec2(-300, -300));

    engine::LogCapture log;
    for (int index : {-1, 4}) material->partLeaves(index);
    EXPECT_EQ(log.count("no fabric quarter"), 2);
    for (engine::ClippingNode* clip : material->getPieces()) EXPECT_EQ(clip->getNumberOfRunningActions(), 0u);
}

TEST_F(PruneMaterialTest, AFifthQuarterIsRefused) {
    quarters_.push_back(quarters_.front());
    engine::LogCapture log;
    EXPECT_EQ(PruneMaterial::createWithStencilFiles(stencil_, quarters_, engine::Color3B::WHITE), nullptr);
    EXPECT_TRUE(log.contains("5 fabric quarters"));
}

} // namespace
