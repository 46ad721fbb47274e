#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "GLTestEnvironment.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// 4x2 pixels, every one different, alpha varied: a flipped or channel-swapped round trip shows.
std::vector<unsigned char> samplePixels() {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < 8; ++i) {
        pixels.push_back(static_cast<unsigned char>(30 * i));
        pixels.push_back(static_cast<unsigned char>(255 - 30 * i));
        pixels.push_back(static_cast<unsigned char>(i % 2 ? 200 : 10));
        pixels.push_back(static_cast<unsigned char>(i < 4 ? 255 : 40 + 20 * i));
    }
    return pixels;
}

} // namespace

TEST(ImageTest, PngKeepsEveryPixelAndAlphaTopRowFirst) {
    std::string folder = test::makeTempFolder("image-png");
    std::vector<unsigned char> pixels = samplePixels();
    auto image = adoptRef(new Image());
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 4, 2));
    ASSERT_TRUE(image->saveToFile(folder + "sample.png"));

    auto loaded = adoptRef(new Image());
    ASSERT_TRUE(loaded->initWithImageFile(folder + "sample.png"));
    EXPECT_EQ(loaded->getWidth(), 4);
    EXPECT_EQ(loaded->getHeight(), 2);
    EXPECT_TRUE(loaded->hasAlpha());
    EXPECT_FALSE(loaded->isPremultipliedAlpha());
    ASSERT_EQ(loaded->getDataLen(), pixels.size());
    EXPECT_EQ(std::vector<unsigned char>(loaded->getData(), loaded->getData() + loaded->getDataLen()), pixels);
    EXPECT_EQ(loaded->getFilePath(), folder + "sample.png");
}

TEST(ImageTest, JpegIsWrittenAsRgbAndReadsBackClose) {
    std::string folder = test::makeTempFolder("image-jpg");
    // A flat block per half: JPEG keeps flat colour nearly exact, so a row flip would show.
    std::vector<unsigned char> pixels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            bool top = y < 8;
            pixels.insert(pixels.end(), {static_cast<unsigned char>(top ? 220 : 20), 40,
                                         static_cast<unsigned char>(top ? 30 : 210), 255});
        }
    }
    auto image = adoptRef(new Image());
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 16, 16));
    ASSERT_TRUE(image->saveToFile(folder + "sample.jpg"));

    auto loaded = adoptRef(new Image());
    ASSERT_TRUE(loaded->initWithImageFile(folder + "sample.jpg"));
    EXPECT_FALSE(loaded->hasAlpha());
    ASSERT_EQ(loaded->getDataLen(), 16u * 16u * 3u);
    const unsigned char* topLeft = loaded->getData() + (2 * 16 + 2) * 3;
    const unsigned char* bottomLeft = loaded->getData() + (13 * 16 + 2) * 3;
    EXPECT_NEAR(topLeft[0], 220, 8);
    EXPECT_NEAR(topLeft[2], 30, 8);
    EXPECT_NEAR(bottomLeft[0], 20, 8);
    EXPECT_NEAR(bottomLeft[2], 210, 8);
}

TEST(ImageTest, BrokenFilesFailWithOneLineNamingThem) {
    std::string folder = test::makeTempFolder("image-broken");
    std::vector<unsigned char> png;
    {
        std::vector<unsigned char> pixels(4 * 4 * 4, 128);
        auto image = adoptRef(new Image());
        ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 4, 4));
        ASSERT_TRUE(image->saveToFile(folder + "good.png"));
        std::ifstream in(folder + "good.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Wider than the limit but tiny on disk: refused from the header alone.
    {
        std::vector<unsigned char> row(9000 * 3, 7);
        ASSERT_TRUE(stbi_write_png((folder + "huge.png").c_str(), 9000, 1, 3, row.data(), 9000 * 3));
    }
    writeBytes(folder + "garbage.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', 0, 1, 2, 3});
    writeBytes(folder + "empty.png", {});
    writeBytes(folder + "truncated.png", std::vector<unsigned char>(png.begin(), png.begin() + png.size() / 2));
    std::vector<unsigned char> corrupt = png;
    for (std::size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5A;
    writeBytes(folder + "corrupt.png", corrupt);

    const char* names[] = {"garbage.png", "empty.png", "truncated.png", "corrupt.png", "huge.png", "missing.png"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto image = adoptRef(new Image());
        std::vector<unsigned char> before(12, 9);
        ASSERT_TRUE(image->initWithRawData(before.data(), before.size(), 2, 2));
        LogCapture capture;
        EXPECT_FALSE(image->initWithImageFile(folder + name));
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].message.find(name), std::string::npos) << capture.lines()[0].message;
        // Failure leaves the image as it was.
        EXPECT_EQ(image->getWidth(), 2);
        EXPECT_EQ(image->getDataLen(), 12u);
    }
}
