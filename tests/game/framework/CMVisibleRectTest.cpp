/*
 * Checks how a 640 x 960 design is fitted into frames of other shapes, and how design points are
 * then turned into visible coordinates. The tests put a view with a chosen frame size on the
 * shared director, run setupVisibleRect, and read the results back through static functions of
 * CMVisibleRect. The frame has to be known before set-up, because scale, real size and offset are
 * derived from it. Since this state is global, the fixture takes its view off the director after
 * each test.
 */
#include "framework/CMVisibleRect.h"

#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// The fit is arithmetic on the frame size; no context is needed.
class FrameOnlyView : public engine::GLView {
public:
    FrameOnlyView(float width, float height) { setFrameSize(width, height); }
    // Reports no ready context, and the drawing overrides below do nothing, so the tests run
    // without a window.
    bool isOpenGLReady() const override { return false; }
    void makeCurrent() override {}
    void swapBuffers() override {}
    void end() override {}
};

// Expected values are written to two decimals, such as 88.89 for 88.888..., and the tolerance has
// to absorb that rounding even when the offset is doubled (177.78 against 177.777...).
constexpr float kEps = 0.01f;

// Copies the value first, so the expression runs once although both axes are compared. The
// do/while makes it one statement, and the expression text in the message tells which call failed.
#define EXPECT_VEC2_NEAR(actual, ex, ey)       \
    do {                                       \
        Vec2 a_ = (actual);                    \
        EXPECT_NEAR(a_.x, (ex), kEps) << #actual; \
        EXPECT_NEAR(a_.y, (ey), kEps) << #actual; \
    } while (0)

class CMVisibleRectTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the director drops the view while view_
    // still holds it.
    void TearDown() override { engine::Director::getInstance()->setOpenGLView(nullptr); }

    // The view must reach the director before setupVisibleRect runs, or the fit would find no
    // frame, as in NoViewKeepsTheDesignSize. view_ adopts the reference that new hands out and
    // keeps the view for tests that resize it later.
    void fitFrame(float width, float height) {
        view_ = engine::adoptRef(new FrameOnlyView(width, height));
        engine::Director::getInstance()->setOpenGLView(view_.get());
        CMVisibleRect::setupVisibleRect(640, 960);
    }

    static engine::RefPtr<engine::Node> box(float width, float height, Vec2 anchor = Vec2(0.5f, 0.5f)) {
        engine::RefPtr<engine::Node> node = engine::Node::create();
        node->setContentSize(Size(width, height));
        node->setAnchorPoint(anchor);
        return node;
    }

    // Declared before view_, so it is destroyed after it.
    engine::AutoreleasePool pool_;
    engine::RefPtr<FrameOnlyView> view_;
};

TEST_F(CMVisibleRectTest, FitsTheDesignIntoEachFrame) {
    struct Case {
        float frameW, frameH;
        float realScale;
        Size realSize;
        Vec2 offset;
    };
    // The smaller of the two frame-to-design ratios decides. For 1080 x 1920 they are 1.6875 and
    // 2, so the width fits exactly, the height becomes 1920 / 1.6875 = 1137.78, and half the
    // surplus of 177.78 is the offset. For 1536 x 2048 they are 2.4 and 2.1333, so the height fits
    // and the width grows to 720, with an offset of 40 on the x axis.
    const Case cases[] = {
        {640, 960, 1.0f, Size(640, 960), Vec2(0, 0)},
        {1080, 1920, 1.0f / 1.6875f, Size(640, 1137.78f), Vec2(0, 88.89f)},
        {1536, 2048, 960.0f / 2048.0f, Size(720, 960), Vec2(40, 0)},
        {1200, 1600, 0.6f, Size(720, 960), Vec2(40, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameW << "x" << c.frameH);
        fitFrame(c.frameW, c.frameH);
        EXPECT_EQ(CMVisibleRect::getDesignSize(), Size(640, 960));
        EXPECT_EQ(CMVisibleRect::getFrameSize(), Size(c.frameW, c.frameH));
        // The scale is design units per frame pixel, the inverse of the deciding ratio, so it
        // needs a much tighter tolerance than the coordinates.
        EXPECT_NEAR(CMVisibleRect::getRealDesignScale(), c.realScale, 1e-5f);
        EXPECT_NEAR(CMVisibleRect::getRealDesignSize().width, c.realSize.width, kEps);
        EXPECT_NEAR(CMVisibleRect::getRealDesignSize().height, c.realSize.height, kEps);
        EXPECT_VEC2_NEAR(CMVisibleRect::getDesignOffset(), c.offset.x, c.offset.y);

        // The engine shows exactly the real design size, from the lower-left corner.
        Size visible = engine::Director::getInstance()->getVisibleSize();
        EXPECT_NEAR(visible.width, c.realSize.width, kEps);
        EXPECT_NEAR(visible.height, c.realSize.height, kEps);
        EXPECT_VEC2_NEAR(engine::Director::getInstance()->getVisibleOrigin(), 0.0f, 0.0f);

        // The design centre lands on the real screen centre.
        EXPECT_VEC2_NEAR(CMVisibleRect::getDesignCenter(), 320.0f, 480.0f);
        // With the 720 x 960 result this is (360, 480), which is the design centre (320, 480)
        // moved by the offset (40, 0).
        Vec2 center = CMVisibleRect::getCenterOfScene();
        EXPECT_VEC2_NEAR(CMVisibleRect::getPosition(320, 480), center.x, center.y);
        EXPECT_VEC2_NEAR(CMVisibleRect::getPositionAdapted(Vec2(320, 480)), center.x, center.y);
    }
}

// A zero frame gives a ratio of 0, which has no usable inverse. Set-up then falls back to scale 1,
// the design size and no offset, so conversions return their input.
TEST_F(CMVisibleRectTest, ZeroFrameKeepsTheDesignSize) {
    // Must exist before fitFrame, since the message is written during set-up.
    engine::LogCapture log;
    fitFrame(0, 0);
    EXPECT_EQ(log.count("cannot be fitted"), 1);
    EXPECT_EQ(CMVisibleRect::getFrameSize(), Size(0, 0));
    EXPECT_EQ(CMVisibleRect::getRealDesignScale(), 1.0f);
    EXPECT_EQ(CMVisibleRect::getRealDesignSize(), Size(640, 960));
    EXPECT_EQ(CMVisibleRect::getDesignOffset(), Vec2(0, 0));
    EXPECT_EQ(engine::Director::getInstance()->getVisibleSize(), Size(640, 960));
    EXPECT_EQ(CMVisibleRect::getPosition(320, 480), Vec2(320, 480));

    // Once the view knows its size a second set-up fits it as usual.
    view_->setFrameSize(1080, 1920);
    CMVisibleRect::setupVisibleRect(640, 960);
    EXPECT_VEC2_NEAR(CMVisibleRect::getDesignOffset(), 0.0f, 88.89f);
}

// A missing view ends in the same fallback and the same single log line as a zero frame.
TEST_F(CMVisibleRectTest, NoViewKeepsTheDesignSize) {
    engine::Director::getInstance()->setOpenGLView(nullptr);
    engine::LogCapture log;
    CMVisibleRect::setupVisibleRect(640, 960);
    EXPECT_EQ(log.count("cannot be fitted"), 1);
    EXPECT_EQ(CMVisibleRect::getRealDesignSize(), Size(640, 960));
    EXPECT_EQ(CMVisibleRect::getDesignOffset(), Vec2(0, 0));
}

// Here x and y are distances from the named border to the nearest edge of the box, so the anchor
// decides how much of the box is added or taken away.
TEST_F(CMVisibleRectTest, SetPositionMeasuresTheBoxFromTheBorder) {
    fitFrame(1080, 1920);  // visible 640 x 1137.78, offset (0, 88.89)
    const float vh = 1920.0f / 1.6875f;
    struct Case {
        const char* what;
        float x, y;
        BorderType bx, by;
        Vec2 anchor;
        Vec2 expected;
    };
    // With the anchor in the middle, half the box counts: 640 - 0 - 50 = 590 on the right, 0 + 20
    // = 20 at the bottom. With the anchor at its lower-left corner the whole width counts: 640 -
    // 10 - 100 = 530. BORDER_NONE ignores the box and adds the offset, while a flag of the other
    // axis adds nothing, so y stays 9 and not 97.89.
    const Case cases[] = {
        {"none", 10, 20, BORDER_NONE, BORDER_NONE, Vec2(0.5f, 0.5f), Vec2(10, 20 + 88.89f)},
        {"right edge on the right border", 0, 0, BORDER_RIGHT, BORDER_BOTTOM, Vec2(0.5f, 0.5f), Vec2(590, 20)},
        {"left and top", 10, 10, BORDER_LEFT, BORDER_TOP, Vec2(0.5f, 0.5f), Vec2(60, vh - 10 - 20)},
        {"anchor at the corner", 10, 10, BORDER_RIGHT, BORDER_TOP, Vec2(0, 0), Vec2(640 - 10 - 100, vh - 10 - 40)},
        {"none wins over right", 10, 0, BORDER_NONE | BORDER_RIGHT, BORDER_BOTTOM, Vec2(0.5f, 0.5f), Vec2(10, 20)},
        {"bottom wins over top", 0, 5, BORDER_LEFT, BORDER_TOP | BORDER_BOTTOM, Vec2(0.5f, 0.5f), Vec2(50, 25)},
        {"no axis bit leaves the value", 7, 9, BORDER_TOP, BORDER_LEFT, Vec2(0.5f, 0.5f), Vec2(7, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new node for each case, so a position left by an earlier case cannot pass for the
        // result.
        engine::RefPtr<engine::Node> node = box(100, 40, c.anchor);
        CMVisibleRect::setPosition(node.get(), c.x, c.y, c.bx, c.by);
        EXPECT_VEC2_NEAR(node->getPosition(), c.expected.x, c.expected.y);
    }
}

TEST_F(CMVisibleRectTest, PointConversionsFollowTheirBorders) {
    fitFrame(1536, 2048);  // visible 720 x 960, offset (40, 0)
    const Vec2 p(100, 200);
    // Without a border the offset is added: 100 + 40 = 140. Right and top count back from the far
    // side of the visible area: 720 - 100 = 620 and 960 - 200 = 760. Left and bottom leave the
    // value as it is.
    EXPECT_VEC2_NEAR(CMVisibleRect::getPosition(p.x, p.y, BORDER_NONE, BORDER_NONE), 140.0f, 200.0f);
    EXPECT_VEC2_NEAR(CMVisibleRect::getPosition(p.x, p.y, BORDER_RIGHT, BORDER_TOP), 620.0f, 760.0f);
    EXPECT_VEC2_NEAR(CMVisibleRect::getPosition(p.x, p.y, BORDER_LEFT, BORDER_BOTTOM), 100.0f, 200.0f);

    // The adapted calls keep the direction of the axis and shift by zero, one or two offsets for
    // left, none and right: 100, 140 and 180. BORDER_NONE wins when combined with right.
    EXPECT_VEC2_NEAR(CMVisibleRect::getPositionAdapted(p, BORDER_LEFT, BORDER_NONE), 100.0f, 200.0f);
    EXPECT_VEC2_NEAR(CMVisibleRect::getPositionAdapted(p, BORDER_RIGHT, BORDER_NONE), 180.0f, 200.0f);
    EXPECT_VEC2_NEAR(CMVisibleRect::getPositionAdapted(p, BORDER_NONE | BORDER_RIGHT, BORDER_NONE), 140.0f, 200.0f);

    // The list overloads change the elements in place, here 10 + 2 * 40 = 90.
    std::vector<Vec2> points{Vec2(0, 0), Vec2(10, 10)};
    CMVisibleRect::getPositionAdapted(points, BORDER_RIGHT, BORDER_TOP);
    EXPECT_VEC2_NEAR(points[1], 90.0f, 10.0f);
    // For rectangles the origin moves and the size stays, since the fit adds room without
    // stretching the contents.
    std::vector<Rect> rects{Rect(1, 2, 3, 4)};
    CMVisibleRect::getRectAdapted(rects, BORDER_NONE, BORDER_NONE);
    EXPECT_VEC2_NEAR(rects[0].origin, 41.0f, 2.0f);
    EXPECT_EQ(rects[0].size, Size(3, 4));

    // The flag family: top over bottom, left over right.
    EXPECT_VEC2_NEAR(CMVisibleRect::getRealPoint(p.x, p.y, false, false, false, true), 180.0f, 200.0f);
    EXPECT_VEC2_NEAR(CMVisibleRect::getRealPoint(p.x, p.y, false, false, true, true), 100.0f, 200.0f);
    std::vector<Vec2> flagged{p};
    // The argument is changed in place and the same values are returned as well. With the default
    // flags the point is treated as centred, so x becomes 140.
    std::vector<Vec2> copy = CMVisibleRect::getRealPositionForDesignPosition(flagged);
    EXPECT_VEC2_NEAR(flagged[0], 140.0f, 200.0f);
    EXPECT_VEC2_NEAR(copy[0], 140.0f, 200.0f);
}

TEST_F(CMVisibleRectTest, VerticalBordersMoveWithTheOffset) {
    fitFrame(1080, 1920);  // offset (0, 88.89)
    const Vec2 p(0, 100);
    // The top border shifts by two offsets, 100 + 177.78. Top wins over bottom in this family,
    // whereas setPosition lets bottom win.
    EXPECT_VEC2_NEAR(CMVisibleRect::getPositionAdapted(p, BORDER_NONE, BORDER_TOP), 0.0f, 100 + 2 * 88.89f);
    EXPECT_VEC2_NEAR(CMVisibleRect::getPositionAdapted(p, BORDER_NONE, BORDER_BOTTOM), 0.0f, 100.0f);
    EXPECT_VEC2_NEAR(CMVisibleRect::getPositionAdapted(p, BORDER_NONE, BORDER_TOP | BORDER_BOTTOM), 0.0f,
                     100 + 2 * 88.89f);
    EXPECT_VEC2_NEAR(CMVisibleRect::getRealPoint(p.x, p.y, true, true), 0.0f, 100 + 2 * 88.89f);
    EXPECT_VEC2_NEAR(CMVisibleRect::getRealPoint(p.x, p.y, false, true), 0.0f, 100.0f);

    engine::RefPtr<engine::Node> node = box(100, 40);
    CMVisibleRect::setPositionAdapted(node.get(), p, BORDER_LEFT, BORDER_TOP);
    EXPECT_VEC2_NEAR(node->getPosition(), 0.0f, 100 + 2 * 88.89f);
    // The flag version overwrites the position set just before, so the box stands at (0, 100) when
    // its move range is read.
    CMVisibleRect::setPositionST(node.get(), p, false, true);
    EXPECT_VEC2_NEAR(node->getPosition(), 0.0f, 100.0f);

    // The origin is the lowest position that keeps the box inside, half of 100 x 40. The size is
    // the visible size less that half: 640 - 50 = 590 and 1137.78 - 20 = 1117.78.
    Rect moves = CMVisibleRect::getMoveRect(node.get());
    EXPECT_VEC2_NEAR(moves.origin, 50.0f, 20.0f);
    EXPECT_NEAR(moves.size.width, 590.0f, kEps);
    EXPECT_NEAR(moves.size.height, 1920.0f / 1.6875f - 20.0f, kEps);
}

// With equal frame and design the offset is zero and nothing is rounded, so exact comparison
// works. Border distances still count from the far side: 640 - 12 = 628 and 960 - 34 = 926.
TEST_F(CMVisibleRectTest, DesignFrameLeavesDesignPointsAlone) {
    fitFrame(640, 960);
    EXPECT_EQ(CMVisibleRect::getPosition(12, 34), Vec2(12, 34));
    EXPECT_EQ(CMVisibleRect::getPositionAdapted(Vec2(12, 34), BORDER_RIGHT, BORDER_TOP), Vec2(12, 34));
    EXPECT_EQ(CMVisibleRect::getPosition(12, 34, BORDER_RIGHT, BORDER_TOP), Vec2(628, 926));
}

} // namespace
