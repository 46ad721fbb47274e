// The desktop window as a phone's touch screen: SDL events pushed into a real SDL window on the offscreen
// video driver come out as engine touches (ids, phases, design points), and a new window size reaches the
// application.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/SdlGLView.h"
#include "engine/app/WindowTouches.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "support/SdlEvents.h"

using namespace engine;

namespace {

// 320x480 window units over a 640x960 design: one unit is two design points, y flipped.
constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 480;

Vec2 design(float x, float y) {
    return Vec2(x * 2.0f, 960.0f - y * 2.0f);
}

struct Seen {
    char phase; // b, m, e, c
    int id;
    Vec2 at;
};

class RecordingApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationScreenSizeChanged(int width, int height) override {
        sizes.push_back(Size(static_cast<float>(width), static_cast<float>(height)));
    }
    std::vector<Size> sizes;
};

class SdlWindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Never a real window, even on a desktop.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        view_ = SdlGLView::createWithSize("window input test", kWindowWidth, kWindowHeight);
        if (!view_) GTEST_SKIP() << "SDL's offscreen video driver cannot open a window here";
        view_->setDesignResolutionSize(640, 960, ResolutionPolicy::NO_BORDER);
        Director::getInstance()->setOpenGLView(view_.get());
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

        listener_ = EventListenerTouchAllAtOnce::create();
        auto record = [this](char phase) {
            return [this, phase](const std::vector<Touch*>& touches, Event*) {
                for (Touch* t : touches) seen_.push_back({phase, t->getId(), t->getLocation()});
            };
        };
        listener_->onTouchesBegan = record('b');
        listener_->onTouchesMoved = record('m');
        listener_->onTouchesEnded = record('e');
        listener_->onTouchesCancelled = record('c');
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(), 1);
    }

    void TearDown() override {
        SDL_SetModState(KMOD_NONE);
        if (listener_) Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
        Director::getInstance()->setOpenGLView(nullptr);
        if (view_) view_->end();
    }

    void finger(Uint32 type, SDL_TouchID device, SDL_FingerID id, float x, float y) {
        sdltest::finger(view_.get(), type, device, id, x, y, kWindowWidth, kWindowHeight);
    }
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        sdltest::button(view_.get(), type, x, y, which, mouse);
    }
    void motion(int x, int y, Uint32 mouse = 0) { sdltest::motion(view_.get(), x, y, mouse); }
    void wheel(int x, int y, int steps) { sdltest::wheel(view_.get(), x, y, steps); }
    void windowEvent(SDL_WindowEventID what) { sdltest::windowEvent(view_.get(), what); }

    std::vector<Seen> take() {
        std::vector<Seen> seen;
        seen.swap(seen_);
        return seen;
    }

    void expectSeen(const std::vector<Seen>& seen, const std::vector<Seen>& expected) {
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(seen[i].phase, expected[i].phase);
            EXPECT_EQ(seen[i].id, expected[i].id);
            EXPECT_NEAR(seen[i].at.x, expected[i].at.x, 1e-3);
            EXPECT_NEAR(seen[i].at.y, expected[i].at.y, 1e-3);
        }
    }

    RefPtr<SdlGLView> view_;
    RefPtr<EventListenerTouchAllAtOnce> listener_;
    std::vector<Seen> seen_;
};

TEST_F(SdlWindowInputTest, TouchScreenFingersAreTouchesOfTheirOwnAndMadeUpEventsAreNone) {
    finger(SDL_FINGERDOWN, 7, 1001, 80, 120);
    finger(SDL_FINGERDOWN, 7, 2002, 240, 240);
    finger(SDL_FINGERMOTION, 7, 2002, 200, 200);
    // SDL makes up a mouse for a touch, and a touch for the mouse: neither is a finger of its own.
    button(SDL_MOUSEBUTTONDOWN, 80, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    motion(100, 100, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 10, 10);
    finger(SDL_FINGERUP, 7, 1001, 90, 130);
    // The lowest id free again goes to the next finger, as on a phone.
    finger(SDL_FINGERDOWN, 7, 3003, 160, 400);
    finger(SDL_FINGERUP, 7, 2002, 200, 200);
    finger(SDL_FINGERUP, 7, 3003, 160, 400);
    // An up for a finger never down is nothing.
    finger(SDL_FINGERUP, 7, 4004, 1, 1);

    expectSeen(take(), {{'b', 0, design(80, 120)},
                        {'b', 1, design(240, 240)},
                        {'m', 1, design(200, 200)},
                        {'e', 0, design(90, 130)},
                        {'b', 0, design(160, 400)},
                        {'e', 1, design(200, 200)},
                        {'e', 0, design(160, 400)}});
}

TEST_F(SdlWindowInputTest, LeftButtonIsOneFingerBesideTheTouchScreensFingers) {
    finger(SDL_FINGERDOWN, 7, 1001, 10, 10);
    button(SDL_MOUSEBUTTONDOWN, 80, 120);
    motion(100, 140);
    button(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONUP, 110, 150);
    motion(300, 300); // the button is up: no finger follows the pointer
    finger(SDL_FINGERUP, 7, 1001, 10, 10);

    expectSeen(take(), {{'b', 0, design(10, 10)},
                        {'b', 1, design(80, 120)},
                        {'m', 1, design(100, 140)},
                        {'e', 1, design(110, 150)},
                        {'e', 0, design(10, 10)}});
}

TEST_F(SdlWindowInputTest, CtrlDragIsTwoFingersMirroredAboutThePressPoint) {
    SDL_SetModState(KMOD_LCTRL);
    button(SDL_MOUSEBUTTONDOWN, 160, 240);
    motion(165, 240); // still at the press point: no finger yet
    EXPECT_TRUE(take().empty());
    motion(200, 240);
    motion(160, 280); // a quarter turn about the press point
    motion(180, 240); // towards the press point: a pinch
    button(SDL_MOUSEBUTTONUP, 180, 240);

    const std::vector<Seen> seen = take();
    expectSeen(seen, {{'b', 0, design(200, 240)},
                      {'b', 1, design(120, 240)},
                      {'m', 0, design(160, 280)},
                      {'m', 1, design(160, 200)},
                      {'m', 0, design(180, 240)},
                      {'m', 1, design(140, 240)},
                      {'e', 0, design(180, 240)},
                      {'e', 1, design(140, 240)}});
    for (std::size_t i = 0; i + 1 < seen.size(); i += 2) {
        Vec2 middle = (seen[i].at + seen[i + 1].at) * 0.5f;
        EXPECT_NEAR(middle.x, design(160, 240).x, 1e-3);
        EXPECT_NEAR(middle.y, design(160, 240).y, 1e-3);
    }

    // A Ctrl-click that never leaves the press point is a tap there; Ctrl let go mid-drag keeps the pair.
    button(SDL_MOUSEBUTTONDOWN, 40, 40);
    button(SDL_MOUSEBUTTONUP, 42, 41);
    button(SDL_MOUSEBUTTONDOWN, 100, 100);
    SDL_SetModState(KMOD_NONE);
    motion(100, 140);
    button(SDL_MOUSEBUTTONUP, 100, 140);
    expectSeen(take(), {{'b', 0, design(40, 40)},
                        {'e', 0, design(40, 40)},
                        {'b', 0, design(100, 140)},
                        {'b', 1, design(100, 60)},
                        {'e', 0, design(100, 140)},
                        {'e', 1, design(100, 60)}});
}

TEST_F(SdlWindowInputTest, WheelStepIsAShortPinchAboutThePointer) {
    struct Case {
        int steps;
        float endApart; // window units
    } cases[] = {
        {1, 2 * WindowTouches::kWheelRadius * WindowTouches::kWheelStepFactor},
        {-2, 2 * WindowTouches::kWheelRadius / (WindowTouches::kWheelStepFactor * WindowTouches::kWheelStepFactor)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        wheel(100, 200, c.steps);
        const std::vector<Seen> seen = take();
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(2 * (WindowTouches::kWheelMoves + 2)));
        EXPECT_EQ(seen.front().phase, 'b');
        EXPECT_EQ(seen.back().phase, 'e');
        for (std::size_t i = 0; i < seen.size(); i += 2) {
            EXPECT_EQ(seen[i].id, 0);
            EXPECT_EQ(seen[i + 1].id, 1);
            Vec2 middle = (seen[i].at + seen[i + 1].at) * 0.5f;
            EXPECT_NEAR(middle.x, design(100, 200).x, 1e-3);
            EXPECT_NEAR(middle.y, design(100, 200).y, 1e-3);
        }
        EXPECT_NEAR(seen[0].at.distance(seen[1].at), 2 * 2 * WindowTouches::kWheelRadius, 1e-3);
        const Seen& left = seen[seen.size() - 2];
        const Seen& right = seen.back();
        EXPECT_NEAR(left.at.distance(right.at), 2 * c.endApart, 1e-3);
    }
}

TEST_F(SdlWindowInputTest, FocusLostCancelsEveryFingerAndTheHeldButtonStaysDead) {
    RecordingApp app;
    finger(SDL_FINGERDOWN, 7, 1001, 10, 10);
    button(SDL_MOUSEBUTTONDOWN, 80, 120);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    motion(90, 130);
    button(SDL_MOUSEBUTTONUP, 90, 130);
    finger(SDL_FINGERUP, 7, 1001, 10, 10);

    const std::vector<Seen> seen = take();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2].phase, 'c');
    EXPECT_EQ(seen[3].phase, 'c');
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
}

TEST_F(SdlWindowInputTest, NewWindowSizeBecomesTheFrameAndReachesTheApplicationOnce) {
    RecordingApp app;
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 480, 480);
    windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED); // the same size again is no change

    ASSERT_EQ(app.sizes.size(), 1u);
    EXPECT_EQ(app.sizes[0], Size(480, 480));
    EXPECT_EQ(view_->getFrameSize(), Size(480, 480));
    // Until the app refits, the old design fills the new frame: points still land where they are drawn.
    button(SDL_MOUSEBUTTONDOWN, 240, 240);
    button(SDL_MOUSEBUTTONUP, 240, 240);
    const std::vector<Seen> seen = take();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0].at.x, 320.0f, 1e-3);
    EXPECT_NEAR(seen[0].at.y, 480.0f, 1e-3);
}

} // namespace
