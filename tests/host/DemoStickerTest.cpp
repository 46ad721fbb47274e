// Two-finger gestures made with the mouse reach a sticker the way a phone's fingers would: the demo's sticker
// in a scene on a real SDL window (offscreen video driver), driven by pushed SDL events.
#include "DemoSticker.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/SdlGLView.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/Label.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/SdlEvents.h"

using namespace engine;

namespace {

// 320x480 window units over a 640x960 design: one unit is two design points. The sticker, a 200x120 box,
// stands in the middle: window (110..210, 210..270).
constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 480;
const Vec2 kMiddle(320, 480);

class DemoStickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        view_ = SdlGLView::createWithSize("sticker test", kWindowWidth, kWindowHeight);
        if (!view_) GTEST_SKIP() << "SDL's offscreen video driver cannot open a window here";
        view_->setDesignResolutionSize(640, 960, ResolutionPolicy::NO_BORDER);
        director_->setOpenGLView(view_.get());
        Scene* scene = Scene::create();
        sticker_ = host::DemoSticker::create("");
        ASSERT_NE(sticker_, nullptr);
        sticker_->setPosition(kMiddle);
        scene->addChild(sticker_);
        director_->runWithScene(scene);
        director_->step(1.0f / 60);
    }

    void TearDown() override {
        SDL_SetModState(KMOD_NONE);
        if (!view_) return;
        // What lives in this window's context goes with it.
        director_->reset();
        view_->makeCurrent();
        Label::purgeCachedFonts();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        GLProgramCache::destroyInstance();
        director_->setOpenGLView(nullptr);
        view_->end();
    }

    void press(int x, int y) { sdltest::button(view_.get(), SDL_MOUSEBUTTONDOWN, x, y); }
    void moveTo(int x, int y) { sdltest::motion(view_.get(), x, y); }
    void release(int x, int y) { sdltest::button(view_.get(), SDL_MOUSEBUTTONUP, x, y); }

    void expectAt(const Vec2& at) {
        EXPECT_NEAR(sticker_->getPosition().x, at.x, 1e-3);
        EXPECT_NEAR(sticker_->getPosition().y, at.y, 1e-3);
    }

    Director* director_ = Director::getInstance();
    RefPtr<SdlGLView> view_;
    host::DemoSticker* sticker_ = nullptr;
};

TEST_F(DemoStickerTest, CtrlDragPinchesAndTurnsItAboutThePressPoint) {
    SDL_SetModState(KMOD_LCTRL);
    press(160, 240);
    moveTo(180, 240); // the fingers go down 20 units either side: 80 design points apart
    EXPECT_EQ(sticker_->heldTouchCount(), 2u);
    // The pointer a quarter turn anticlockwise and twice as far out: the fingers 160 points apart.
    moveTo(160, 200);
    EXPECT_NEAR(sticker_->getScaleX(), 2.0f, 1e-4);
    EXPECT_NEAR(sticker_->getRotation(), -90.0f, 1e-3); // the engine turns clockwise for positive degrees
    expectAt(kMiddle);
    // Back towards the press point closes the pinch, down to the smallest scale.
    moveTo(160, 238);
    EXPECT_NEAR(sticker_->getScaleX(), host::DemoSticker::kMinScale, 1e-4);
    release(160, 238);
    EXPECT_EQ(sticker_->heldTouchCount(), 0u);
    expectAt(kMiddle);
}

TEST_F(DemoStickerTest, WheelStepsPinchItAboutThePointer) {
    sdltest::wheel(view_.get(), 160, 240, 1);
    EXPECT_NEAR(sticker_->getScaleX(), 1.1f, 1e-4);
    sdltest::wheel(view_.get(), 160, 240, -2);
    EXPECT_NEAR(sticker_->getScaleX(), 1.1f / (1.1f * 1.1f), 1e-4);
    EXPECT_NEAR(sticker_->getRotation(), 0.0f, 1e-3);
    expectAt(kMiddle);
    EXPECT_EQ(sticker_->heldTouchCount(), 0u);
}

TEST_F(DemoStickerTest, OneFingerDragsItAndAPressBesideItDoesNothing) {
    press(20, 20);
    moveTo(60, 60);
    release(60, 60);
    expectAt(kMiddle);

    press(160, 240);
    moveTo(170, 250);
    release(170, 250);
    expectAt(kMiddle + Vec2(20, -20));
    EXPECT_FLOAT_EQ(sticker_->getScaleX(), 1.0f);
}

} // namespace
