/*
 * Checks how a view fits a fixed design size to different frames, what the headless view's context
 * provides, and how GL_CHECK reports errors. The fitting is plain arithmetic and runs on a fake
 * view without GL, while the other tests use the shared headless view and so must leave its state
 * usable for later ones.
 */
#include <gtest/gtest.h>

#include "GLTestEnvironment.h"
#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/GLView.h"
#include "engine/render/HeadlessGLView.h"

using namespace engine;

namespace {

// The resolution arithmetic needs no context.
class FakeGLView : public GLView {
public:
    explicit FakeGLView(float w, float h) { setFrameSize(w, h); }
    bool isOpenGLReady() const override { return false; }
    void makeCurrent() override {}
    void swapBuffers() override {}
    void end() override {}
};

// Scale, visible size and origin describe the result in design units, and viewport is in frame
// pixels.
struct NoBorderCase {
    float frameW, frameH;
    float scale;
    Size visible;
    Vec2 origin;
    Rect viewport;
};

} // namespace

TEST(GLViewTest, NoBorderFitsTheDesignToEachFrame) {
    // NO_BORDER takes the larger of the two ratios, so the design covers the frame and the excess
    // is cut evenly. For 1080x1920 the ratios are 1.6875 and 2, so the scale is 2: the viewport is
    // 1280 wide and starts at (1080 - 1280) / 2 = -100, which hides 100 / 2 = 50 design units on
    // the left. An empty frame falls back to scale 1 and the design size.
    const NoBorderCase cases[] = {
        {640, 960, 1.0f, Size(640, 960), Vec2(0, 0), Rect(0, 0, 640, 960)},
        {1080, 1920, 2.0f, Size(540, 960), Vec2(50, 0), Rect(-100, 0, 1280, 1920)},
        {1536, 2048, 2.4f, Size(640, 853.3333f), Vec2(0, 53.3333f), Rect(0, -128, 1536, 2304)},
        {0, 0, 1.0f, Size(640, 960), Vec2(0, 0), Rect(0, 0, 640, 960)},
    };
    for (const NoBorderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameW << "x" << c.frameH);
        LogCapture capture;
        auto* view = new FakeGLView(c.frameW, c.frameH);
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::NO_BORDER);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().y, c.origin.y, 1e-3);
        EXPECT_NEAR(view->getViewportRect().origin.x, c.viewport.origin.x, 1e-3);
        EXPECT_NEAR(view->getViewportRect().origin.y, c.viewport.origin.y, 1e-3);
        EXPECT_NEAR(view->getViewportRect().size.width, c.viewport.size.width, 1e-3);
        EXPECT_NEAR(view->getViewportRect().size.height, c.viewport.size.height, 1e-3);
        EXPECT_EQ(view->getDesignResolutionSize(), Size(640, 960));
        // Only the empty frame is worth a line, and only one even when it is refitted.
        view->setFrameSize(c.frameW, c.frameH);
        EXPECT_EQ(capture.lines().size(), c.frameW == 0 ? 1u : 0u);
        view->release();
    }
}

TEST(GLViewTest, HeadlessViewHasARealContext) {
    HeadlessGLView* view = test::glView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isOpenGLReady());
    EXPECT_EQ(view->getFrameSize(), Size(test::kViewSize, test::kViewSize));
    EXPECT_NE(std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))), "");
    GLint bits[6] = {};
    glGetIntegerv(GL_RED_BITS, &bits[0]);
    glGetIntegerv(GL_ALPHA_BITS, &bits[3]);
    glGetIntegerv(GL_DEPTH_BITS, &bits[4]);
    glGetIntegerv(GL_STENCIL_BITS, &bits[5]);
    EXPECT_EQ(bits[0], 8);
    EXPECT_EQ(bits[3], 8);
    EXPECT_GE(bits[4], 24);
    EXPECT_EQ(bits[5], 8);

    // Rows come back top row first: paint the top half and read a column.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // Scissor coordinates count from the bottom, so starting at half the height selects the top
    // half. glClear respects the scissor box, which leaves the lower half black.
    glScissor(0, test::kViewSize / 2, test::kViewSize, test::kViewSize / 2);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The context is shared, so a scissor test left on would clip the drawing of later tests.
    glDisable(GL_SCISSOR_TEST);
    std::vector<uint8_t> column = view->readPixels(0, 0, 1, test::kViewSize);
    ASSERT_EQ(column.size(), 4u * test::kViewSize);
    // Byte 0 is the red of the top pixel. The last pixel starts four bytes before the end, at 1020
    // of 1024, and its red is 0 because it lies in the black half.
    EXPECT_EQ(column[0], 255);
    EXPECT_EQ(column[column.size() - 4], 0);
}

TEST(GLViewTest, GLCheckLogsTheErrorWithItsPlace) {
    test::glView();
    LogCapture capture;
    glEnable(0x1234);  // not a capability: GL_INVALID_ENUM
    // Must stay directly above the GL_CHECK line: the expected message contains that line's
    // number, and anything inserted between the two breaks the comparison.
    int line = __LINE__ + 1;
    bool clean = GL_CHECK();
    EXPECT_FALSE(clean);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].tag, "gl");
    // 0x0500 is GL_INVALID_ENUM, and TestBody is the function gtest generates around the body of a
    // TEST.
    EXPECT_EQ(capture.lines()[0].message,
              std::string("OpenGL error 0x0500 in ") + __FILE__ + " TestBody " + std::to_string(line));
    // Reporting an error also consumes it, so a second check passes and logs nothing.
    EXPECT_TRUE(GL_CHECK());
    EXPECT_EQ(capture.lines().size(), 1u);
}
