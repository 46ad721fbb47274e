// The pixel reader: which pixel a point with y up reads, what lies outside, and pictures read whole.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/ImageHelper.h"

namespace {

class ImageHelperTest : public tailortest::TailorTest {};

// A 4 x 3 picture whose pixel (column c, row r from the top) is (c * 60, r * 100, 7, 255).
std::vector<unsigned char> picture() {
    std::vector<unsigned char> data;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            data.insert(data.end(), {static_cast<unsigned char>(c * 60), static_cast<unsigned char>(r * 100), 7, 255});
        }
    }
    return data;
}

TEST_F(ImageHelperTest, PointsWithYUpReadTheirPixelAndOutsideReadsNothing) {
    const std::vector<unsigned char> data = picture();
    const engine::Size size(4, 3);
    const engine::Color4B none(0, 0, 0, 0);
    const struct {
        engine::Vec2 point;
        engine::Color4B expected;
    } cases[] = {
        {{0.5f, 2.5f}, {0, 0, 7, 255}},      // top left
        {{3.5f, 0.5f}, {180, 200, 7, 255}},  // bottom right
        {{1.9f, 1.2f}, {60, 100, 7, 255}},   // the pixel whose area holds it
        {{0.0f, 3.0f}, {0, 0, 7, 255}},      // on the top edge, still inside
        {{4.0f, 1.0f}, none},                // x at the width
        {{1.0f, 0.0f}, none},                // y at the bottom edge
        {{-0.5f, 1.0f}, none},               // left of the picture
        {{1.0f, 3.5f}, none},                // above it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(ImageHelper::getImagePixelColor(data.data(), size, c.point), c.expected);
    }
    EXPECT_EQ(ImageHelper::getImagePixelColor(nullptr, size, engine::Vec2(1, 1)), none);
    EXPECT_EQ(ImageHelper::getImagePixelColor(data.data(), engine::Size(0, 3), engine::Vec2(0, 1)), none);
}

TEST_F(ImageHelperTest, APictureReadWholeIsOwnedByItsHolderInRGBA) {
    const std::string file = writePicture("helper.png", 6, 5, [](int x, int y) {
        return engine::Color4B(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 50), 9, 255);
    });
    engine::RefPtr<engine::Image> image = ImageHelper::readImage(file);
    ASSERT_TRUE(image);
    run(0.1f);
    EXPECT_EQ(image->getReferenceCount(), 1u) << "not handed to the frame's autorelease pool";
    ASSERT_EQ(image->getChannels(), 4);
    EXPECT_EQ(ImageHelper::getImagePixelColor(image->getData(), engine::Size(6, 5), engine::Vec2(5.5f, 0.5f)),
              engine::Color4B(200, 200, 9, 255));

    const std::string jpeg = scratchFolder() + "opaque.jpg";
    ASSERT_TRUE(gltest::makeImage(4, 4, [](int, int) { return engine::Color4B(250, 10, 10, 255); })->saveToFile(jpeg));
    engine::RefPtr<engine::Image> opaque = ImageHelper::readImage(jpeg);
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->getChannels(), 4) << "pictures without alpha come as RGBA too";
    EXPECT_EQ(ImageHelper::getImagePixelColor(opaque->getData(), engine::Size(4, 4), engine::Vec2(1, 1)).a, 255);

    engine::LogCapture log;
    EXPECT_FALSE(ImageHelper::readImage("no/such/picture.png"));
    EXPECT_TRUE(log.contains("file not found: no/such/picture.png"));
}

} // namespace
