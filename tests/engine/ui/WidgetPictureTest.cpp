/*
 * Checks how widgets choose, size and scale their pictures and texts, mostly by asking the
 * renderers inside them which is visible and at what scale. Each test writes the small PNG files
 * it needs, builds widgets from their paths and changes their state in code or by touch. Missing
 * files are judged by the size that results and by the lines caught in the log. Only the panel
 * test reads pixels back, so it has to draw a frame before each group of checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

class WidgetPictureTest : public uitest::UiTest {
protected:
    // Which of the button's pictures shows, and at what scale.
    static std::string shown(Button* b) {
        // The names of all visible pictures are joined, so two showing at once give
        // "normalpressed" and fail the comparison, and none gives an empty string.
        std::string out;
        if (b->getRendererNormal()->isVisible()) out += "normal";
        if (b->getRendererClicked()->isVisible()) out += "pressed";
        if (b->getRendererDisabled()->isVisible()) out += "disabled";
        return out;
    }
    static float shownScale(Button* b) {
        // Takes the first visible picture, so it is meaningful only while shown() names a single
        // one; 0 means that none is visible. Only the horizontal scale is reported.
        for (Sprite* s : {b->getRendererNormal(), b->getRendererClicked(), b->getRendererDisabled()}) {
            if (s->isVisible()) return s->getScaleX();
        }
        return 0.0f;
    }
    // Each colour channel may be off by up to 3 to allow for rounding in blending, and alpha is
    // not compared. A read that gives no pixel counts as a mismatch.
    bool pixelIs(int x, int y, Color4B expected) {
        std::vector<uint8_t> p = view()->readPixels(x, y, 1, 1);
        return p.size() == 4 && std::abs(p[0] - expected.r) < 4 && std::abs(p[1] - expected.g) < 4 &&
               std::abs(p[2] - expected.b) < 4;
    }
};

TEST_F(WidgetPictureTest, ButtonTakesItsSizeFromTheFirstPictureItHas) {
    const std::string normal = picture("normal.png", 100, 40);
    const std::string pressed = picture("pressed.png", 60, 30);
    struct Case {
        const char* name;
        std::string normal, pressed, disabled;
        Size expected;
        int logLines;
    };
    // The size comes from the first picture that loads, in the order normal, pressed. A missing
    // file costs one log line each and leaves the size to the others: 100x40 with one line in the
    // second case, 0x0 with three in the last.
    const Case cases[] = {
        {"normal only", normal, "", "", Size(100, 40), 0},
        {"normal and a missing pressed", normal, "missing-pressed.png", "", Size(100, 40), 1},
        {"pressed only", "", pressed, "", Size(60, 30), 0},
        {"nothing", "", "", "", Size(0, 0), 0},
        {"all missing", "missing-a.png", "missing-b.png", "missing-c.png", Size(0, 0), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before the button is made, since loading writes the lines, and anew for each case
        // so that the counts start at zero.
        LogCapture log;
        Button* button = Button::create(c.normal, c.pressed, c.disabled);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getContentSize(), c.expected);
        EXPECT_EQ(static_cast<int>(log.lines().size()), c.logLines);
        // Together with the total above this proves that every logged line is about a missing file
        // and nothing else was reported.
        EXPECT_EQ(log.count("missing-"), c.logLines);
        scene()->addChild(button);
        Director::getInstance()->step(uitest::kFrame); // draws: an empty button must draw nothing, safely
    }
}

TEST_F(WidgetPictureTest, ButtonShowsThePictureOfItsState) {
    const std::string normal = picture("normal.png", 100, 40);
    const std::string pressed = picture("pressed.png", 100, 40);
    const std::string disabled = picture("disabled.png", 100, 40);

    Button* full = Button::create(normal, pressed, disabled);
    Button* plain = Button::create(normal);
    // The buttons are 40 high and sit 280 points apart, so the press at y 480 reaches only the
    // first.
    full->setPosition(Vec2(320, 480));
    plain->setPosition(Vec2(320, 200));
    scene()->addChild(full);
    scene()->addChild(plain);
    EXPECT_EQ(shown(full), "normal");

    press(Vec2(320, 480));
    EXPECT_EQ(shown(full), "pressed");
    // The pressed picture keeps its own size here, because the pressed action is not switched on
    // until further down.
    EXPECT_FLOAT_EQ(shownScale(full), 1.0f);
    release(Vec2(320, 480));
    EXPECT_EQ(shown(full), "normal");

    full->setPressedActionEnabled(true);
    full->setHighlighted(true);
    // This is the scale of the pressed picture, the one visible while highlighted.
    EXPECT_FLOAT_EQ(shownScale(full), 1.1f);
    full->setHighlighted(false);

    // Without a pressed picture the normal one grows instead.
    plain->setHighlighted(true);
    EXPECT_EQ(shown(plain), "normal");
    EXPECT_FLOAT_EQ(shownScale(plain), 1.1f);
    plain->setHighlighted(false);
    // The growth has to be undone completely, or the button would get bigger with each press.
    EXPECT_FLOAT_EQ(shownScale(plain), 1.0f);

    full->setEnabled(false);
    plain->setEnabled(false);
    EXPECT_EQ(shown(full), "disabled");
    // With no disabled picture the normal one stays, so the button does not vanish.
    EXPECT_EQ(shown(plain), "normal");

    // With content adapt off the pictures stretch to the size given.
    full->setEnabled(true);
    full->ignoreContentAdaptWithSize(false);
    full->setContentSize(Size(200, 80));
    // The picture is 100x40 and the size given 200x80, so both axes stretch by 2.
    EXPECT_FLOAT_EQ(full->getRendererNormal()->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(full->getRendererNormal()->getScaleY(), 2.0f);
}

TEST_F(WidgetPictureTest, ButtonTitleSitsInTheMiddle) {
    Button* button = Button::create(picture("normal.png", 120, 50));
    EXPECT_EQ(button->getTitleText(), "");
    button->setTitleText("Go");
    button->setTitleFontSize(24);
    button->setTitleColor(Color3B(255, 0, 0));
    Label* title = button->getTitleRenderer();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Go");
    // Half of the 120x50 picture, measured in the button's own space; the button itself was never
    // placed.
    EXPECT_EQ(title->getPosition(), Vec2(60, 25));
    // A loose lower bound, as the exact height of a line depends on the font.
    EXPECT_GT(title->getContentSize().height, 20.0f);
    EXPECT_EQ(title->getColor(), Color3B(255, 0, 0));
    // The title must not change the size, which still comes from the picture.
    EXPECT_EQ(button->getContentSize(), Size(120, 50));
}

TEST_F(WidgetPictureTest, CheckBoxShowsItsCrossOnlyWhenSelected) {
    CheckBox* box = CheckBox::create(picture("bg.png", 50, 50), picture("cross.png", 30, 30));
    // The background sets the size; the 30x30 cross has no say in it.
    EXPECT_EQ(box->getContentSize(), Size(50, 50));
    EXPECT_FALSE(box->getRendererFrontCross()->isVisible());
    box->setSelected(true);
    EXPECT_TRUE(box->getRendererFrontCross()->isVisible());
    box->setEnabled(false);
    EXPECT_TRUE(box->getRendererFrontCross()->isVisible()); // no disabled cross: the plain one stays
}

TEST_F(WidgetPictureTest, ImageViewSizeFollowsItsPictureUnlessGivenOne) {
    LogCapture log;
    ImageView* image = ImageView::create(picture("image.png", 80, 20));
    EXPECT_EQ(image->getContentSize(), Size(80, 20));
    image->setContentSize(Size(10, 10)); // ignored while content adapt is ignored
    EXPECT_EQ(image->getContentSize(), Size(80, 20));
    image->ignoreContentAdaptWithSize(false);
    // The 10x10 given earlier was kept while it had no effect, and takes over as soon as the flag
    // is cleared, without being set again.
    EXPECT_EQ(image->getContentSize(), Size(10, 10));
    // The picture is squeezed to fit: 10 / 80 = 0.125 across.
    EXPECT_FLOAT_EQ(image->getRenderer()->getScaleX(), 10.0f / 80.0f);

    ImageView* missing = ImageView::create("missing-image.png");
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    EXPECT_FALSE(missing->isTextureLoaded());
    EXPECT_EQ(log.count("missing-image.png"), 1);
}

TEST_F(WidgetPictureTest, TextSizeFollowsItsStringUnlessGivenAnArea) {
    Text* text = Text::create("Hi", "Arial", 20);
    // Taken by value as the yardstick for both growth checks: the longer string must widen the
    // text and the doubled font size must make it higher.
    const Size small = text->getContentSize();
    EXPECT_GT(small.width, 0.0f);
    text->setString("Hello there");
    EXPECT_GT(text->getContentSize().width, small.width);
    text->setFontSize(40);
    EXPECT_GT(text->getContentSize().height, small.height);
    text->setTextColor(Color4B(10, 20, 30, 255));
    EXPECT_EQ(text->getTextColor(), Color4B(10, 20, 30, 255));

    text->setTextAreaSize(Size(300, 200));
    EXPECT_EQ(text->getContentSize(), Size(300, 200));
    text->setString("x");
    // With an area set, even a single letter leaves the size alone.
    EXPECT_EQ(text->getContentSize(), Size(300, 200));
    // The renderer needs the area too, since it lays out the text within it.
    EXPECT_EQ(text->getRenderer()->getDimensions(), Size(300, 200));
}

TEST_F(WidgetPictureTest, PanelDrawsItsColourUnderItsPicture) {
    Layout* panel = Layout::create();
    panel->setContentSize(Size(200, 200));
    panel->setPosition(Vec2(100, 100));
    panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    panel->setBackGroundColor(Color3B(255, 0, 0));
    panel->setBackGroundImage(picture("blue.png", 50, 50, Color4B(0, 0, 255, 255)));
    scene()->addChild(panel);
    // The picture's own size, not that of the 200x200 panel.
    EXPECT_EQ(panel->getBackGroundImageTextureSize(), Size(50, 50));

    Director::getInstance()->drawScene();
    // The panel spans 100..300 and the 50x50 picture 175..225 on both axes. So 120 shows bare
    // panel colour, 200 the picture over it and 50 the empty scene.
    EXPECT_TRUE(pixelIs(120, 120, Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(pixelIs(200, 200, Color4B(0, 0, 255, 255))); // the picture sits in the middle
    EXPECT_TRUE(pixelIs(50, 50, Color4B(0, 0, 0, 255)));

    panel->setBackGroundColorOpacity(0);
    panel->removeBackGroundImage();
    Director::getInstance()->drawScene();
    // The point that was red is black again: at opacity 0 the colour leaves no trace.
    EXPECT_TRUE(pixelIs(120, 120, Color4B(0, 0, 0, 255)));
}

} // namespace
