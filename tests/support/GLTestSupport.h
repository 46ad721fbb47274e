#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResolutionPolicy.h"
#include "engine/scene/TouchInput.h"

namespace engine {
class HeadlessGLView;
class Image;
class Node;
class Scene;
class Texture2D;

inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine

/// The one headless GL set-up every GL test program shares: a single EGL view for the whole program (llvmpipe
/// contexts are slow to make, and the caches belong to the context), the director drawing on it, stepped
/// frames, fingers, and small picture makers. The view and the engine caches are torn down once, at the end
/// of the program.
namespace gltest {

constexpr float kFrame = 1.0f / 60.0f;

const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Color4B kBlue(0, 0, 255, 255);
const engine::Color4B kYellow(255, 255, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kClear(0, 0, 0, 0);

/// Frame size of the view and how the design area is fitted into it. The design size equals the frame size.
struct ViewSpec {
    int width = 640;
    int height = 960;
    engine::ResolutionPolicy policy = engine::ResolutionPolicy::SHOW_ALL;
};

/// The program's view, made on first use; a later call with another size resizes its frame. Null when EGL
/// is missing here.
engine::HeadlessGLView* sharedView(const ViewSpec& spec = ViewSpec());

/// Runs `release` at the end of the program, before the engine caches and the context go: for test
/// programs that keep GL objects in singletons of their own.
void beforeContextTearDown(std::function<void()> release);

/// The director on the shared view (context current, design resolution set); skips when EGL is missing.
/// Each test starts and ends with a reset director.
class GLTest : public ::testing::Test {
protected:
    explicit GLTest(ViewSpec spec = ViewSpec()) : spec_(spec) {}
    void SetUp() override;
    void TearDown() override;

    engine::HeadlessGLView* view() const;
    engine::Renderer* renderer() const;
    int viewWidth() const { return spec_.width; }
    int viewHeight() const { return spec_.height; }

    /// Clears the screen to `background`, draws `root` under the design projection and finishes the frame.
    void drawFrame(engine::Node* root, const engine::Color4F& background = engine::Color4F(0, 0, 0, 1));
    /// The screen pixel at (x, y) counted from the bottom-left.
    engine::Color4B pixel(int x, int y) const;
    /// Every pixel of the view, RGBA, top row first; read pixels out of it with `pixelOf`.
    std::vector<uint8_t> screen() const;
    engine::Color4B pixelOf(const std::vector<uint8_t>& screen, int x, int y) const;

    /// Runs `count` director frames of kFrame seconds (scheduler, actions, drawing).
    void step(int count = 1);

    /// A scratch folder for this test (made on first use, removed at tear-down), ending with '/'.
    const std::string& scratchFolder();
    /// A PNG of `width` x `height` in the scratch folder; `colorAt` gets x and y from the top row. Returns
    /// its absolute path.
    std::string writePicture(const std::string& name, int width, int height,
                             const std::function<engine::Color4B(int x, int y)>& colorAt);
    std::string writePicture(const std::string& name, int width, int height, engine::Color4B color);

private:
    ViewSpec spec_;
    std::string scratch_;
};

/// GLTest with a running empty scene and fingers to touch it with (TouchInput, any finger ids).
class GLSceneTest : public GLTest {
protected:
    explicit GLSceneTest(ViewSpec spec = ViewSpec()) : GLTest(spec) {}
    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const;
    engine::TouchInput* input() const { return input_.get(); }

    void began(int id, engine::Vec2 at);
    void moved(int id, engine::Vec2 at);
    void ended(int id, engine::Vec2 at);
    void cancelled(int id, engine::Vec2 at);
    /// Finger 1 down and up at `at`, with no frame between.
    void tap(engine::Vec2 at);
    /// Finger 1 down at `from`, `steps` equal moves to `to` with one frame before each, up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps);

private:
    std::unique_ptr<engine::TouchInput> input_;
};

using PixelFunction = std::function<engine::Color4B(int x, int y)>;
/// An autoreleased straight-alpha RGBA picture; `colorAt` gets x and y from the top row.
engine::Image* makeImage(int width, int height, const PixelFunction& colorAt);
/// An autoreleased nearest-filtered texture of such a picture.
engine::Texture2D* makeTexture(int width, int height, const PixelFunction& colorAt);
engine::Texture2D* solidTexture(int width, int height, engine::Color4B color);
/// Four equal quadrants: top-left red, top-right green, bottom-left blue, bottom-right `bottomRight`.
engine::Texture2D* quadrantTexture(int width, int height, engine::Color4B bottomRight = kWhite);
/// The colour of pixel (x, y) of an image, y down from the top row; (0,0,0,0) outside it.
engine::Color4B imagePixel(const engine::Image* image, int x, int y);
/// True when every channel is within `tolerance`.
bool near(const engine::Color4B& a, const engine::Color4B& b, int tolerance = 3);

} // namespace gltest

#define EXPECT_COLOR_NEAR(actual, expected) EXPECT_PRED3(::gltest::near, actual, expected, 3)
