/*
 * Draws small textures into the test view and reads pixels back to check premultiplied alpha and
 * partial updates, then checks which texture sizes accept mipmaps and repeat. The drawing tests
 * queue a quad command on a renderer, call render and only then read pixels. Texture rows run from
 * the top down while pixelAt counts y from the bottom, so the first row shows up at the larger y.
 */
#include <gtest/gtest.h>

#include "GLTestEnvironment.h"
#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using test::makeQuad;
using test::pixelAt;

namespace {

// 2x2: red, transparent green / half-transparent white, blue (top row first).
RefPtr<Texture2D> cornersTexture() {
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 0, 255, 255, 255, 128, 0, 0, 255, 255};
    auto image = adoptRef(new Image());
    EXPECT_TRUE(image->initWithRawData(pixels, sizeof(pixels), 2, 2));
    auto texture = adoptRef(new Texture2D());
    EXPECT_TRUE(texture->initWithImage(image.get()));
    // Without filtering, each texel fills its 32x32 quarter of the 64x64 quad with one flat
    // colour. Blending between neighbours would upset the exact comparisons.
    texture->setAliasTexParameters();
    return texture;
}

} // namespace

TEST(TextureTest, StraightAlphaIsPremultipliedOnUpload) {
    ASSERT_NE(test::glView(), nullptr);
    RefPtr<Texture2D> texture = cornersTexture();
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(texture->getContentSize(), Size(2, 2));
    Renderer renderer(test::glView());
    Quad quad = makeQuad(0, 0, 64, 64);

    // Copy the texels as they are stored.
    renderer.clear(Color4F(0.2f, 0.2f, 0.2f, 1));
    // With blending disabled the stored texel replaces the grey background. Half-transparent white
    // is stored as 255 * 128 / 255 = 128 in each colour channel, and transparent green as four
    // zeros, its green lost in the multiplication.
    renderer.addCommand(QuadCommand(0, texture->getName(), nullptr, BlendFunc::DISABLE, &quad, 1));
    renderer.render();
    EXPECT_EQ(pixelAt(16, 48), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(48, 48), Color4B(0, 0, 0, 0));
    EXPECT_EQ(pixelAt(16, 16), Color4B(128, 128, 128, 128));
    EXPECT_EQ(pixelAt(48, 16), Color4B(0, 0, 255, 255));

    // Blended the standard way, the transparent texel leaves the background alone.
    renderer.clear(Color4F(0, 1, 0, 1));
    renderer.addCommand(QuadCommand(0, texture->getName(), nullptr, BlendFunc::ALPHA_PREMULTIPLIED, &quad, 1));
    renderer.render();
    EXPECT_EQ(pixelAt(48, 48), Color4B(0, 255, 0, 255));
    Color4B half = pixelAt(16, 16);
    // Premultiplied blending adds the background times (1 - alpha) to the texel: red is 128 + 0,
    // green is 128 + 255 * 127 / 255 = 255. The tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(half.r, 128, 1);
    EXPECT_NEAR(half.g, 255, 1);
}

TEST(TextureTest, UpdateReplacesABoxAndRefusesOneThatDoesNotFit) {
    ASSERT_NE(test::glView(), nullptr);
    RefPtr<Texture2D> texture = test::solidTexture(Color4B(0, 0, 255, 255));
    const Color4B red[4] = {{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}};
    EXPECT_TRUE(texture->updateWithData(red, 2, 2, 2, 2));  // texel rows 2-3: the bottom half when shown
    LogCapture capture;
    // A 2x2 box at (3, 3) would reach 5 on a texture with four texels a side. The call returns
    // false and logs one line, and the pixels below show only the first update.
    EXPECT_FALSE(texture->updateWithData(red, 3, 3, 2, 2));
    EXPECT_EQ(capture.lines().size(), 1u);

    Renderer renderer(test::glView());
    Quad quad = makeQuad(0, 0, 40, 40);
    renderer.addCommand(QuadCommand(0, texture->getName(), nullptr, BlendFunc::DISABLE, &quad, 1));
    renderer.render();
    // At 40 pixels for four texels, one texel covers 10. The red box takes x 20 to 40 and y 0 to
    // 20, so (35, 5) is inside it, (5, 5) is to its left and (35, 35) above it.
    EXPECT_EQ(pixelAt(35, 5), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(5, 5), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixelAt(35, 35), Color4B(0, 0, 255, 255));
}

TEST(TextureTest, MipmapsAndRepeatNeedPowerOfTwoSides) {
    ASSERT_NE(test::glView(), nullptr);
    std::vector<unsigned char> pixels(6 * 4 * 4, 255);
    Texture2D npot;
    ASSERT_TRUE(npot.initWithData(pixels.data(), 6, 4));
    Texture2D pot;
    // The 96-byte buffer made for 6x4 also serves here, as 4x4 needs only the first 64 bytes.
    ASSERT_TRUE(pot.initWithData(pixels.data(), 4, 4));

    LogCapture capture;
    EXPECT_FALSE(npot.generateMipmap());
    EXPECT_FALSE(npot.setTexParameters(GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT));
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_FALSE(npot.hasMipmaps());

    EXPECT_TRUE(pot.generateMipmap());
    EXPECT_TRUE(pot.setTexParameters(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT));
    // Still two lines, both from the refusals on the 6-wide texture, so the power-of-two texture
    // was accepted without a message.
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(GL_CHECK());
}
