/*
 * Loads pictures through a texture cache from real PNG files and checks lookup, byte accounting,
 * eviction and asynchronous delivery. The fixture writes two 8x8 files into a temporary folder and
 * makes it the resource root, so a bare name and a full path can lead to the same file. gtest
 * builds a new fixture object per test, so the cache starts empty each time.
 */
#include <gtest/gtest.h>

#include "GLTestEnvironment.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests below can rely on
        // a view and on both files being there.
        ASSERT_NE(test::glView(), nullptr);
        folder_ = test::makeTempFolder("texture-cache");
        for (const char* name : {"a.png", "b.png"}) {
            std::vector<unsigned char> pixels(8 * 8 * 4, 200);
            Image image;
            ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 8, 8));
            // Folder and name are joined with no separator, so the folder string has to end in one
            // for the picture to land inside it.
            ASSERT_TRUE(image.saveToFile(folder_ + name));
        }
        FileUtils::getInstance()->setResourceRoot(folder_);
    }

    std::string folder_;
    TextureCache cache_;
};

} // namespace

TEST_F(TextureCacheTest, PicturesAreCachedByFullPath) {
    Texture2D* byName = cache_.addImage("a.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(cache_.addImage(folder_ + "a.png"), byName);
    EXPECT_EQ(cache_.getTextureForKey("a.png"), byName);
    EXPECT_EQ(cache_.getTextureForKey(folder_ + "a.png"), byName);
    EXPECT_EQ(byName->getPixelsWide(), 8);

    LogCapture capture;
    EXPECT_EQ(cache_.addImage("missing.png"), nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
    // The failed load left no entry behind: a.png is still the only one counted.
    EXPECT_EQ(cache_.getTextureCount(), 1u);
    ASSERT_NE(cache_.addImage("b.png"), nullptr);
    // Two pictures of 8 * 8 pixels at 4 bytes make 512 bytes; removing one below brings the total
    // down to 256.
    EXPECT_EQ(cache_.getTotalBytes(), 2u * 8 * 8 * 4);

    cache_.removeTextureForKey("a.png");
    EXPECT_EQ(cache_.getTotalBytes(), 8u * 8 * 4);
    EXPECT_EQ(cache_.getTextureForKey("a.png"), nullptr);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomeoneHolds) {
    RefPtr<Texture2D> held = cache_.addImage("a.png");
    ASSERT_TRUE(held);
    // The result is compared but not kept, so unlike a.png this texture has no holder in the test.
    ASSERT_NE(cache_.addImage("b.png"), nullptr);
    cache_.removeUnusedTextures();
    EXPECT_EQ(cache_.getTextureCount(), 1u);
    EXPECT_EQ(cache_.getTextureForKey("a.png"), held.get());
    EXPECT_EQ(cache_.getTextureForKey("b.png"), nullptr);
    held = nullptr;
    cache_.removeUnusedTextures();
    EXPECT_EQ(cache_.getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AsyncLoadCompletesOnlyWhenCompletionsAreProcessed) {
    std::vector<Texture2D*> delivered;
    bool missingDelivered = false;
    cache_.addImageAsync("b.png", [&](Texture2D* texture) { delivered.push_back(texture); });
    {
        LogCapture capture;
        cache_.addImageAsync("missing.png", [&](Texture2D* texture) {
            missingDelivered = true;
            EXPECT_EQ(texture, nullptr);
        });
        // Counted straight after the call with no wait, so a missing file is logged by the call
        // itself, while its callback still waits for the completions.
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    // Waiting only finishes the decoding. Neither callback has run and b.png has no cache entry
    // until processAsyncCompletions.
    cache_.waitForAsyncDecodes();
    EXPECT_TRUE(delivered.empty());
    EXPECT_FALSE(missingDelivered);
    EXPECT_EQ(cache_.getTextureForKey("b.png"), nullptr);

    cache_.processAsyncCompletions();
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_NE(delivered[0], nullptr);
    EXPECT_EQ(delivered[0], cache_.getTextureForKey("b.png"));
    EXPECT_TRUE(missingDelivered);

    // Already cached: still delivered later, never from inside the call.
    cache_.addImageAsync("b.png", [&](Texture2D* texture) { delivered.push_back(texture); });
    EXPECT_EQ(delivered.size(), 1u);
    cache_.processAsyncCompletions();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1], delivered[0]);
}
