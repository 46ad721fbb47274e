/*
 * Checks labels in two ways: by the extent, line count and font they report, and by counting dark
 * pixels after drawing black text over a white layer. Layout is read straight after a setter,
 * without drawing a frame first. Failure cases also count the log lines written. The expected font
 * is a file at a fixed system path.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/core/Log.h"
#include "engine/draw/Label.h"
#include "engine/draw/LayerColor.h"
#include "engine/scene/Node.h"

using namespace engine;
using namespace drawtest;

namespace {

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelTest : public GLTest {
protected:
    /// Dark pixels in the box (x, y, w, h) of the screen.
    int darkPixels(int x, int y, int w, int h) {
        int count = 0;
        for (int py = y; py < y + h; ++py) {
            for (int px = x; px < x + w; ++px) {
                Color4B c = pixel(px, py);
                // All three channels must be dark, so the faint edges of smoothed glyphs don't
                // count: black over white needs about 61% coverage to fall below 100.
                if (c.r < 100 && c.g < 100 && c.b < 100) ++count;
            }
        }
        return count;
    }
};

TEST_F(LabelTest, BlackTextOnWhiteLeavesDarkPixelsInsideItsBox) {
    RefPtr<Label> label(Label::createWithTTF("Hello", kDejaVu, 32));
    ASSERT_TRUE(label);
    Size size = label->getContentSize();
    EXPECT_GT(size.width, 50.0f);
    EXPECT_GE(size.height, 32.0f);
    EXPECT_EQ(label->getStringNumLines(), 1);
    label->setTextColor(Color4B(0, 0, 0, 255));
    // With the anchor at the lower left corner, the text box starts exactly at (100, 100), which
    // the boxes below rely on.
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(100, 100);

    RefPtr<Node> root(Node::create());
    root->addChild(LayerColor::create(kWhite));
    root->addChild(label);
    drawFrame(root);
    auto w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    EXPECT_GT(darkPixels(100, 100, w, h), 50);
    // The width was cut to a whole number, so the gap of 2 skips a partly covered last column: a
    // width of 77.6 ends at 177.6 and the check starts at 179.
    EXPECT_EQ(darkPixels(100 + w + 2, 100, 40, h), 0) << "nothing right of the box";
    EXPECT_EQ(darkPixels(100, 100 + h + 2, w, 20), 0) << "nothing above it";
}

TEST_F(LabelTest, SystemFontsMapToDejaVuAndSizeChangesTheExtent) {
    RefPtr<Label> label(Label::createWithSystemFont("Tailor", "Arial", 20));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getFontPath(), kDejaVu);
    // A copy, so it still holds the extent at size 20 after the font grows.
    Size small = label->getContentSize();
    label->setSystemFontSize(40);
    Size large = label->getContentSize();
    // Doubling the size should about double the extent; 1.8 leaves room for rounded glyph metrics.
    EXPECT_GT(large.width, small.width * 1.8f);
    EXPECT_GT(large.height, small.height * 1.8f);
    RefPtr<Label> bold(Label::createWithSystemFont("Tailor", "Helvetica-Bold", 20));
    EXPECT_NE(bold->getFontPath().find("Bold"), std::string::npos);
    EXPECT_GT(bold->getContentSize().width, small.width) << "bold glyphs are wider";
}

TEST_F(LabelTest, LinesBreakAtNewlinesAndWrapAtTheWidth) {
    RefPtr<Label> label(Label::createWithSystemFont("one\ntwo", "", 24));
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * label->getLineHeight());

    label->setString("the quick brown fox jumps over the lazy dog");
    // Taken before a width is set; the last check of this block uses it to prove that the text
    // really had to wrap at 150.
    float oneLine = label->getContentSize().width;
    EXPECT_EQ(label->getStringNumLines(), 1);
    // Height 0 leaves the height to the number of lines, while the content width becomes the given
    // 150 and not that of the longest line.
    label->setDimensions(150, 0);
    EXPECT_GT(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize().width, 150.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().height, label->getStringNumLines() * label->getLineHeight());
    EXPECT_LT(150.0f, oneLine);

    // Without spaces, text of the CJK ranges breaks between characters; missing glyphs still take room.
    label->setDimensions(0, 0);
    label->setString("\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C");  // four CJK characters
    EXPECT_GT(label->getContentSize().width, 0.0f);
    EXPECT_EQ(label->getStringNumLines(), 1);
    // With four glyphs of equal width g, the limit is 2.4g: two fit, a third doesn't, so the text
    // splits two and two.
    label->setMaxLineWidth(label->getContentSize().width * 0.6f);
    EXPECT_EQ(label->getStringNumLines(), 2);
}

TEST_F(LabelTest, AlignmentPlacesTheTextInsideTheDimensions) {
    RefPtr<Node> root(Node::create());
    root->addChild(LayerColor::create(kWhite));
    // The box covers x 100 to 400 and y 100 to 200 on screen, with y upwards, so BOTTOM means the
    // low y values. The root holds the label once it is added.
    Label* label = Label::createWithSystemFont("Hi", "", 30, Size(300, 100), TextHAlignment::RIGHT,
                                               TextVAlignment::BOTTOM);
    label->setTextColor(Color4B(0, 0, 0, 255));
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(100, 100);
    root->addChild(label);
    EXPECT_EQ(label->getContentSize(), Size(300, 100));
    drawFrame(root);
    EXPECT_GT(darkPixels(300, 100, 100, 50), 20) << "bottom right";
    EXPECT_EQ(darkPixels(100, 100, 150, 100), 0);
    EXPECT_EQ(darkPixels(100, 160, 300, 40), 0);

    // Changed after a frame was drawn, so the next frame must lay the text out again without a new
    // string.
    label->setAlignment(TextHAlignment::LEFT, TextVAlignment::TOP);
    drawFrame(root);
    EXPECT_GT(darkPixels(100, 150, 100, 50), 20) << "top left";
    EXPECT_EQ(darkPixels(250, 100, 150, 100), 0);
}

TEST_F(LabelTest, MissingFontGivesNullAndOneLogLine) {
    LogCapture log;
    EXPECT_EQ(Label::createWithTTF("x", "fonts/none.ttf", 20), nullptr);
    EXPECT_EQ(log.count("fonts/none.ttf"), 1);
    EXPECT_EQ(log.lines().size(), 1u);

    RefPtr<Label> label(Label::createWithSystemFont("x", "", 20));
    // Drops whatever creating the label may have logged, so that only the failed font change is
    // counted.
    log.clear();
    EXPECT_FALSE(label->setTTFFont("fonts/none.ttf", 30));
    EXPECT_EQ(log.lines().size(), 1u);
    // A failed change keeps the old font size, 20 and not the 30 asked for.
    EXPECT_EQ(label->getSystemFontSize(), 20.0f);
}

TEST_F(LabelTest, EmptyStringHasNoExtent) {
    RefPtr<Label> label(Label::create());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getStringNumLines(), 0);
    drawFrame(label);
    // The frame is still cleared, but the clear doesn't count as a batch.
    EXPECT_EQ(renderer()->getDrawnBatches(), 0u);
}

} // namespace
