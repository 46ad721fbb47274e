// The live counts that the memory figures of long plays are made of: a leak shows as a count that grows.
#include <gtest/gtest.h>

#include <vector>

#include "GLTestEnvironment.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture2D.h"

using namespace engine;

// Compares against figures taken at the start rather than zero, because textures from elsewhere in
// the test process may still be alive.
TEST(LiveCountsTest, TexturesAndTheirMemoryFollowWhatHoldsGLMemory) {
    ASSERT_NE(test::glView(), nullptr);
    const std::size_t count = Texture2D::getLiveCount(), bytes = Texture2D::getLiveBytes();
    std::vector<unsigned char> pixels(8 * 8 * 4, 255);
    {
        // This scope ends before the last two checks, so the destructors have to bring both
        // figures back to where they began.
        Texture2D unmade;
        EXPECT_EQ(unmade.getMemoryBytes(), 0u);
        Texture2D rgba, alpha, mipmapped;
        ASSERT_TRUE(rgba.initWithData(pixels.data(), 8, 4));
        ASSERT_TRUE(alpha.initWithData(pixels.data(), 4, 4, Texture2D::PixelFormat::A8));
        ASSERT_TRUE(mipmapped.initWithData(pixels.data(), 4, 4));
        ASSERT_TRUE(mipmapped.generateMipmap());
        {
            LogCapture quiet;
            // A zero width must fail and leave the texture uncounted, which is why the count below
            // rises by three although four objects exist.
            EXPECT_FALSE(unmade.initWithData(pixels.data(), 0, 4));
        }
        // RGBA takes 8 * 4 * 4 = 128 bytes and A8 one byte per pixel, 16. The mipmapped texture
        // adds a third of its 64 bytes, rounded down to 21; the levels 2x2 and 1x1 would come to
        // 20.
        EXPECT_EQ(rgba.getMemoryBytes(), 128u);
        EXPECT_EQ(alpha.getMemoryBytes(), 16u);
        EXPECT_EQ(mipmapped.getMemoryBytes(), 64u + 21u);
        EXPECT_EQ(Texture2D::getLiveCount(), count + 3);
        EXPECT_EQ(Texture2D::getLiveBytes(), bytes + 128 + 16 + 85);

        // A texture made again holds only its new pixels.
        ASSERT_TRUE(rgba.initWithData(pixels.data(), 2, 2));
        EXPECT_EQ(Texture2D::getLiveCount(), count + 3);
        // The first 16 is the remade texture, 2 * 2 * 4, in place of its earlier 128.
        EXPECT_EQ(Texture2D::getLiveBytes(), bytes + 16 + 16 + 85);

        std::size_t seen = 0;
        Texture2D::forEachLive([&](const Texture2D& texture) {
            // Matching by address ignores other live textures, and a texture visited twice would
            // push the total past three.
            if (&texture == &rgba || &texture == &alpha || &texture == &mipmapped) ++seen;
        });
        EXPECT_EQ(seen, 3u);
    }
    EXPECT_EQ(Texture2D::getLiveCount(), count);
    EXPECT_EQ(Texture2D::getLiveBytes(), bytes);
}

TEST(LiveCountsTest, ProgramsCountOnceLinkedAndUntilDestroyed) {
    ASSERT_NE(test::glView(), nullptr);
    const std::size_t programs = GLProgram::getLiveCount();
    {
        RefPtr<GLProgram> program = adoptRef(new GLProgram());
        // Constructing the object is not enough to be counted; only the successful link below adds
        // it.
        EXPECT_EQ(GLProgram::getLiveCount(), programs);
        ASSERT_TRUE(program->initWithByteArrays(Shaders::kPositionTextureColorVert, Shaders::kPositionTextureColorFrag));
        EXPECT_EQ(GLProgram::getLiveCount(), programs + 1);
        // Linked again, it is still one program; a failed link leaves it as it was.
        ASSERT_TRUE(program->initWithByteArrays(Shaders::kPositionColorVert, Shaders::kPositionColorFrag));
        {
            LogCapture quiet;
            EXPECT_FALSE(program->initWithByteArrays("not glsl", "not glsl"));
            // The factory must return null and leave no half-made program in the count.
            EXPECT_EQ(GLProgram::createWithByteArrays("not glsl", "not glsl"), nullptr);
        }
        EXPECT_EQ(GLProgram::getLiveCount(), programs + 1);
    }
    EXPECT_EQ(GLProgram::getLiveCount(), programs);
}

TEST(LiveCountsTest, AFrameBufferIsOneCanvasAndItsTextureMayOutliveIt) {
    ASSERT_NE(test::glView(), nullptr);
    // Objects still waiting in the pool would otherwise be released by the second clear, after the
    // starting counts were taken, and pull the figures down.
    AutoreleasePool::current()->clear();  // what earlier tests left to it
    const std::size_t canvases = FrameBuffer::getLiveCount(), textures = Texture2D::getLiveCount();
    RefPtr<FrameBuffer> buffer = FrameBuffer::create(16, 8, true);
    ASSERT_TRUE(buffer);
    // Drops the pool's hold on the new buffer, so that `buffer` is its last owner and setting it
    // to null really destroys it.
    AutoreleasePool::current()->clear();
    EXPECT_EQ(FrameBuffer::getLiveCount(), canvases + 1);
    EXPECT_EQ(Texture2D::getLiveCount(), textures + 1);
    // This reference alone keeps the texture alive once the buffer is gone, so the two counts fall
    // at different moments.
    RefPtr<Texture2D> texture = buffer->getTexture();
    buffer = nullptr;
    EXPECT_EQ(FrameBuffer::getLiveCount(), canvases);
    EXPECT_EQ(Texture2D::getLiveCount(), textures + 1);
    texture = nullptr;
    EXPECT_EQ(Texture2D::getLiveCount(), textures);
}
