// The desktop view's arithmetic: the window's size and where a window point lands in the design.
#include <gtest/gtest.h>

#include "engine/app/SdlGLView.h"
#include "engine/core/RefPtr.h"
#include "engine/render/GLView.h"

using namespace engine;

namespace {

// Stands in for a window without any GL context: the tested conversion needs just the frame size
// and design resolution kept by the base class.
class FakeGLView : public GLView {
public:
    FakeGLView(float width, float height) { setFrameSize(width, height); }
    bool isOpenGLReady() const override { return false; }
    void makeCurrent() override {}
    void swapBuffers() override {}
    void end() override {}
};

} // namespace

// The window takes the smallest of three scales: 1, 0.85 * display width / screen width, and the
// same for height. For 640x960 on 1366x768, the height allows 652.8, a scale of 0.68, so 435.2 x
// 652.8 is cut to 435x652. A display size of zero leaves the screen size as it is.
TEST(SdlGLViewTest, WindowKeepsTheScreensShapeWithinEightyFivePercentOfTheDisplay) {
    struct Case {
        const char* what;
        Size screen;
        Size display;
        Size window;
    } cases[] = {
        {"room enough: not enlarged", Size(640, 960), Size(3840, 2160), Size(640, 960)},
        {"height limits", Size(640, 960), Size(1920, 1080), Size(612, 918)}, // 918 = 0.85 * 1080
        {"rounded down, 2:3 kept", Size(640, 960), Size(1366, 768), Size(435, 652)},
        {"a phone on a small desktop", Size(1080, 1920), Size(1280, 1024), Size(489, 870)},
        {"width limits", Size(2000, 1000), Size(1920, 1080), Size(1632, 816)},
        {"no display answer: the screen size", Size(1080, 1920), Size(0, 0), Size(1080, 1920)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Size window = SdlGLView::fitWindowSize(c.screen, c.display);
        EXPECT_EQ(window, c.window);
    }
}

// A window point is scaled to frame pixels, then to design units, with y flipped. On the dense
// screen, (80, 120) becomes pixel (160, 240); at scale 2 that is (80, 120) from the top left, so y
// is 960 - 120 = 840. In the cropped top case, 128 hidden pixels at scale 2.4 are 53.33 units, so
// the window's top edge lies at 960 - 53.33 = 906.67.
TEST(SdlGLViewTest, MousePointsBecomeDesignPointsWithYUp) {
    struct Case {
        const char* what;
        Size frame;
        Size window;
        Vec2 mouse;
        Vec2 design;
    } cases[] = {
        {"one to one", Size(640, 960), Size(640, 960), Vec2(0, 0), Vec2(0, 960)},
        {"one to one, bottom right", Size(640, 960), Size(640, 960), Vec2(640, 960), Vec2(640, 0)},
        {"window scaled down", Size(320, 480), Size(320, 480), Vec2(80, 120), Vec2(160, 720)},
        {"dense screen", Size(1280, 1920), Size(640, 960), Vec2(80, 120), Vec2(80, 840)},
        // Wider than the design: no-border scale 2 crops 100 pixels each side, so the window's left edge
        // is design x 50.
        {"cropped sides", Size(1080, 1920), Size(1080, 1920), Vec2(0, 0), Vec2(50, 960)},
        {"cropped sides, centre", Size(1080, 1920), Size(1080, 1920), Vec2(540, 960), Vec2(320, 480)},
        // Taller: 2.4 scale, 128 pixels cut top and bottom.
        {"cropped top", Size(1536, 2048), Size(768, 1024), Vec2(384, 0), Vec2(320, 906.6667f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<FakeGLView> view = adoptRef(new FakeGLView(c.frame.width, c.frame.height));
        // NO_BORDER takes the larger of the two frame-to-design ratios, so the design fills the
        // frame and the excess is cropped equally on both sides.
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::NO_BORDER);
        Vec2 design = SdlGLView::windowToDesign(*view, c.window, c.mouse.x, c.mouse.y);
        EXPECT_NEAR(design.x, c.design.x, 1e-3);
        EXPECT_NEAR(design.y, c.design.y, 1e-3);
    }
}
