/*
 * Draws into offscreen targets and reads the pixels back to check orientation, nesting and
 * lifetime. The first test sends a picture through two targets and then to the view, each stage
 * sampling the texture of the one before; nearest filtering and disabled blending let colours be
 * compared exactly. The second calls bind and unbind directly and asks GL what is bound. Both need
 * the shared view first, because textures and targets need a current context.
 */
#include <gtest/gtest.h>

#include "GLTestEnvironment.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GL.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using test::makeQuad;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kWhite(255, 255, 255, 255);

// Assumes four bytes per pixel, no padding between rows and row 0 at the top. In a 16 pixel wide
// image, column 13 of row 2 starts at byte (2 * 16 + 13) * 4 = 180. Nothing checks the range.
Color4B imagePixel(const Image* image, int column, int row) {
    const unsigned char* p = image->getData() + (row * image->getWidth() + column) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

// A quad with the texture shown upside down: how a render target's texture is shown upright.
Quad flippedQuad(float x, float y, float w, float h) {
    // makeQuad gives the top corners v = 0 and the bottom ones v = 1; the swaps reverse that. GL
    // stores a target's bottom row at v = 0, so the quad needs v = 1 at its top.
    Quad quad = makeQuad(x, y, w, h);
    std::swap(quad.tl.v, quad.bl.v);
    std::swap(quad.tr.v, quad.br.v);
    return quad;
}

} // namespace

TEST(FrameBufferTest, PictureSurvivesTwoTargetsTheRightWayUp) {
    ASSERT_NE(test::glView(), nullptr);
    // 16x16, red top-left quadrant, white elsewhere, top row first like a file.
    std::vector<unsigned char> pixels;
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            bool red = row < 8 && column < 8;
            pixels.insert(pixels.end(), {255, static_cast<unsigned char>(red ? 0 : 255),
                                         static_cast<unsigned char>(red ? 0 : 255), 255});
        }
    }
    auto picture = adoptRef(new Image());
    ASSERT_TRUE(picture->initWithRawData(pixels.data(), pixels.size(), 16, 16));
    RefPtr<Texture2D> texture = adoptRef(new Texture2D());
    ASSERT_TRUE(texture->initWithImage(picture.get()));
    texture->setAliasTexParameters();

    RefPtr<FrameBuffer> first = FrameBuffer::create(16, 16);
    RefPtr<FrameBuffer> second = FrameBuffer::create(16, 16);
    ASSERT_TRUE(first && second);
    first->getTexture()->setAliasTexParameters();
    second->getTexture()->setAliasTexParameters();
    Renderer renderer(test::glView());

    // The picture's rows were uploaded top first, so here v = 0 already is the top and no flip is
    // needed.
    Quad upright = makeQuad(0, 0, 16, 16);
    renderer.pushRenderTarget(first.get());
    renderer.addCommand(QuadCommand(0, texture->getName(), nullptr, BlendFunc::DISABLE, &upright, 1));
    renderer.popRenderTarget();

    Quad shown = flippedQuad(0, 0, 16, 16);
    renderer.pushRenderTarget(second.get());
    EXPECT_EQ(renderer.getRenderTargetDepth(), 1u);
    renderer.addCommand(QuadCommand(0, first->getTexture()->getName(), nullptr, BlendFunc::DISABLE, &shown, 1));
    renderer.popRenderTarget();
    EXPECT_EQ(renderer.getRenderTargetDepth(), 0u);

    for (FrameBuffer* target : {first.get(), second.get()}) {
        RefPtr<Image> read = target->readPixels();
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->isPremultipliedAlpha());
        // Three corners are enough to tell the orientation: a left-right mirror would make (13, 2)
        // red, and an upside-down picture would make (2, 13) red.
        EXPECT_EQ(imagePixel(read.get(), 2, 2), kRed);
        EXPECT_EQ(imagePixel(read.get(), 13, 2), kWhite);
        EXPECT_EQ(imagePixel(read.get(), 2, 13), kWhite);
    }

    // On screen, with the view's viewport back after the targets.
    renderer.clear(Color4F(0, 0, 0, 1));
    // Each texel covers 2x2 pixels, so the red quadrant lands on x 100 to 115 and y 116 to 131.
    // pixelAt counts y from the bottom, which is why the red sample has the larger y.
    Quad onScreen = flippedQuad(100, 100, 32, 32);
    renderer.addCommand(QuadCommand(0, second->getTexture()->getName(), nullptr, BlendFunc::DISABLE, &onScreen, 1));
    renderer.render();
    EXPECT_EQ(test::pixelAt(104, 128), kRed);
    EXPECT_EQ(test::pixelAt(128, 128), kWhite);
    EXPECT_EQ(test::pixelAt(104, 104), kWhite);
    EXPECT_TRUE(GL_CHECK());
}

TEST(FrameBufferTest, BindRestoresWhatWasBoundAndTheTextureOutlivesTheBuffer) {
    ASSERT_NE(test::glView(), nullptr);
    RefPtr<FrameBuffer> outer = FrameBuffer::create(32, 32, true);
    ASSERT_TRUE(outer);
    EXPECT_TRUE(outer->hasDepthStencil());
    RefPtr<FrameBuffer> inner = FrameBuffer::create(8, 8);
    ASSERT_TRUE(inner);

    outer->bind();
    inner->bind();
    inner->clear(Color4F(0, 0, 1, 1));
    // Unbinding goes in the reverse order of binding: inner must bring back outer with its 32
    // pixel viewport, and outer then brings back the view's.
    inner->unbind();
    GLint bound = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(static_cast<unsigned int>(bound), outer->getFBO());
    EXPECT_EQ(viewport[2], 32);
    outer->unbind();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(viewport[2], test::kViewSize);

    RefPtr<Texture2D> texture = inner->getTexture();
    // The texture reference was taken just before, so dropping the buffer may release only the
    // buffer's own hold on it. glIsTexture would return false for a deleted name.
    inner = nullptr;
    EXPECT_TRUE(glIsTexture(texture->getName()));
    EXPECT_TRUE(GL_CHECK());
}
