/*
 * Draws into render textures and checks the result as an image, on screen and in saved files.
 * Drawing goes between a begin call and end(), after which the contents can be read with
 * newImage(), whose row 0 is the top. Much of the checking concerns orientation, because GL stores
 * rows from the bottom up while images start at the top. Other tests cover clearing, the lifetime
 * of the texture, and failures that must return null or false with one log line each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DrawTestSupport.h"
#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using namespace drawtest;

namespace {

class RenderTextureTest : public GLTest {
protected:
    /// Draws `node` into `target` over a transparent clear.
    void drawInto(RenderTexture* target, Node* node) {
        target->beginWithClear(0, 0, 0, 0);
        // The identity parent transform makes the node's position count from the lower left corner
        // of the texture.
        node->visit(renderer(), Mat4::IDENTITY, 0);
        target->end();
    }
};

TEST_F(RenderTextureTest, RoundTripKeepsThePictureUpright) {
    // picture -> first texture -> its sprite -> second texture -> image: red stays top-left.
    RefPtr<Sprite> picture(Sprite::createWithTexture(quadrantTexture(64, 32)));
    // Puts the picture's lower left corner at the origin, so that it fills the target of the same
    // size exactly.
    picture->setAnchorPoint(Vec2(0, 0));
    RefPtr<RenderTexture> first(RenderTexture::create(64, 32));
    RefPtr<RenderTexture> second(RenderTexture::create(64, 32));
    ASSERT_TRUE(first && second);
    drawInto(first, picture);
    // The texture's rows run bottom up, so the sprite that shows it has to flip them.
    EXPECT_TRUE(first->getSprite()->isFlippedY());

    RefPtr<Image> direct(first->newImage());
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->getWidth(), 64);
    // Checking the first pass alone matters: a flip in both passes would cancel out and leave the
    // final image looking right.
    EXPECT_COLOR_NEAR(imagePixel(direct, 8, 8), kRed);

    Sprite* shown = first->getSprite();
    // Moves the sprite from being centred on its node to filling the second target from its
    // corner.
    shown->setAnchorPoint(Vec2(0, 0));
    shown->setPosition(0, 0);
    drawInto(second, shown);
    RefPtr<Image> image(second->newImage());
    ASSERT_TRUE(image);
    EXPECT_COLOR_NEAR(imagePixel(image, 8, 8), kRed);
    EXPECT_COLOR_NEAR(imagePixel(image, 56, 8), kGreen);
    EXPECT_COLOR_NEAR(imagePixel(image, 8, 24), kBlue);
    EXPECT_COLOR_NEAR(imagePixel(image, 56, 24), kWhite);

    // And on screen, the render texture's own sprite shows it upright too, centred on the node.
    RefPtr<RenderTexture> onScreen(RenderTexture::create(64, 32));
    drawInto(onScreen, picture);
    onScreen->setPosition(200, 200);
    drawFrame(onScreen);
    // Centred at (200, 200), the 64x32 picture covers x 168 to 231 and y 184 to 215; y points up
    // on screen, so the red top left has the higher y.
    EXPECT_COLOR_NEAR(pixel(172, 212), kRed);
    EXPECT_COLOR_NEAR(pixel(228, 212), kGreen);
    EXPECT_COLOR_NEAR(pixel(172, 188), kBlue);
}

TEST_F(RenderTextureTest, WorldPointsMapToPixelsWhereverTheNodeStands) {
    RefPtr<RenderTexture> target(RenderTexture::create(100, 50));
    // Position and scale affect only how the node is shown on stage; they must not shift or
    // enlarge what is drawn into it.
    target->setPosition(400, 700);
    target->setScale(3.0f);
    RefPtr<LayerColor> square(LayerColor::create(kRed, 10, 10));
    square->setPosition(20, 30);
    drawInto(target, square);
    RefPtr<Image> image(target->newImage());
    // World (20..30, 30..40) is pixel columns 20..29 and, top row first, rows 50-40..50-30.
    EXPECT_COLOR_NEAR(imagePixel(image, 25, 15), kRed);
    // Row 5 is world y 44, above the square, and column 35 is right of it; both keep the exact
    // clear colour.
    EXPECT_EQ(imagePixel(image, 25, 5), kClear);
    EXPECT_EQ(imagePixel(image, 35, 15), kClear);
}

TEST_F(RenderTextureTest, ClearAndBeginWithClear) {
    RefPtr<RenderTexture> target(RenderTexture::create(16, 16));
    // A clear also works by itself, outside begin and end.
    target->clear(0, 0, 1, 1);
    EXPECT_COLOR_NEAR(imagePixel(target->newImage(), 3, 3), kBlue);
    target->beginWithClear(0, 1, 0, 1);
    target->end();
    EXPECT_COLOR_NEAR(imagePixel(target->newImage(), 3, 3), kGreen);
    // A clear between begin and end comes after what was queued before it.
    RefPtr<LayerColor> red(LayerColor::create(kRed, 16, 16));
    target->begin();
    red->visit(renderer(), Mat4::IDENTITY, 0);
    // Were this clear carried out ahead of the queued red layer, the red would cover it and the
    // pixel would not be white.
    target->clear(1, 1, 1, 1);
    target->end();
    EXPECT_COLOR_NEAR(imagePixel(target->newImage(), 3, 3), kWhite);
    EXPECT_FALSE(target->isDrawing());
}

TEST_F(RenderTextureTest, TextureOutlivesTheRenderTexture) {
    RefPtr<Sprite> keeper;
    {
        RefPtr<RenderTexture> target(RenderTexture::create(20, 20));
        target->clear(1, 0, 0, 1);
        // The sprite holds the texture, not the render texture, which is released at the end of
        // this block.
        keeper = Sprite::createWithTexture(target->getSprite()->getTexture());
    }
    keeper->setPosition(100, 100);
    drawFrame(keeper);
    EXPECT_COLOR_NEAR(pixel(100, 100), kRed);
}

TEST_F(RenderTextureTest, SavesToTheWritablePath) {
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "draw-render-texture";
    // Removes files of an earlier run, which could otherwise make the existence check pass.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    FileUtils* files = FileUtils::getInstance();
    // The writable path belongs to a shared instance, so the old value is kept and put back at the
    // end for later tests.
    std::string previous = files->getWritablePath();
    files->setWritablePath(folder.string() + "/");

    RefPtr<Sprite> picture(Sprite::createWithTexture(quadrantTexture(32, 32)));
    picture->setAnchorPoint(Vec2(0, 0));
    RefPtr<RenderTexture> target(RenderTexture::create(32, 32));
    drawInto(target, picture);
    EXPECT_TRUE(target->saveToFile("capture.png", RenderTexture::Format::PNG));
    EXPECT_TRUE(target->saveToFile("capture.jpg"));
    // adoptRef takes over the reference that new created instead of adding a second one.
    RefPtr<Image> saved = adoptRef(new Image());
    ASSERT_TRUE(saved->initWithImageFile((folder / "capture.png").string()));
    // Opposite corners show that the file is upright. Only the PNG is compared by colour, since
    // JPEG is lossy; for that one it is enough that the file exists.
    EXPECT_COLOR_NEAR(imagePixel(saved, 4, 4), kRed);
    EXPECT_COLOR_NEAR(imagePixel(saved, 28, 28), kWhite);
    EXPECT_TRUE(std::filesystem::exists(folder / "capture.jpg"));

    LogCapture log;
    // An unsupported extension and an extension that contradicts the given format are both
    // refused, with one line each.
    EXPECT_FALSE(target->saveToFile("capture.bmp"));
    EXPECT_FALSE(target->saveToFile("capture.png", RenderTexture::Format::JPEG));
    EXPECT_EQ(log.lines().size(), 2u);
    files->setWritablePath(previous);
}

TEST_F(RenderTextureTest, BadSizeGivesNullAndOneLogLine) {
    LogCapture log;
    // One zero side is enough for a refusal, even though the other is valid.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
