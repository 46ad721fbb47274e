/*
 * Runs drawing tests on one headless GL view that is made on first use and kept for the whole
 * program. SetUp hands that view to the director or skips the test, the body draws a frame and
 * reads pixels back, and TearDown resets the director for the next test. The view and the caches
 * go at the very end, in the global environment. The picture helpers turn a colour function into
 * an image or texture with row 0 at the top, while screen pixels count y from the bottom.
 */
#include "DrawTestSupport.h"

#include <cstdlib>
#include <vector>

#include "engine/draw/Label.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace drawtest {
namespace {

// An empty slot means that no view was made yet or that making it failed; both TearDown methods
// test for this.
RefPtr<HeadlessGLView>& viewSlot() {
    static RefPtr<HeadlessGLView> view;
    return view;
}

// One context for the program: llvmpipe contexts are slow to make, and the caches belong to it.
class Environment : public ::testing::Environment {
public:
    void TearDown() override {
        if (!viewSlot()) return;
        // The caches go while the view is still alive, since GL objects can only be deleted
        // through a living context; ending the view and dropping its reference come last.
        Director::getInstance()->reset();
        Label::purgeCachedFonts();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        GLProgramCache::destroyInstance();
        Director::getInstance()->setOpenGLView(nullptr);
        viewSlot()->end();
        viewSlot().reset();
    }
};

// Registered during static initialisation, so before the tests run; googletest owns the object and
// deletes it.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment());

HeadlessGLView* sharedView() {
    RefPtr<HeadlessGLView>& view = viewSlot();
    // A failed creation leaves the slot empty, so the next test tries again and skips in its turn.
    if (!view) {
        view = HeadlessGLView::create("draw tests", kWidth, kHeight);
        if (view) view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);
    }
    return view.get();
}

} // namespace

void GLTest::SetUp() {
    HeadlessGLView* view = sharedView();
    // The skip returns from SetUp and keeps the test body from running, but TearDown still runs,
    // hence its own check.
    if (!view) GTEST_SKIP() << "no headless EGL here";
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    view->makeCurrent();
}

void GLTest::TearDown() {
    if (!viewSlot()) return;
    Director::getInstance()->reset();
}

Renderer* GLTest::renderer() const { return Director::getInstance()->getRenderer(); }

// Visiting only queues commands and render() issues them, so pixels are read after this returns. A
// null root leaves just the background.
void GLTest::drawFrame(Node* root, const Color4F& background) {
    Renderer* r = renderer();
    r->clear(background);
    if (root) root->visit(r, Mat4::IDENTITY, 0);
    r->render();
}

Color4B GLTest::pixel(int x, int y) const {
    std::vector<uint8_t> p = viewSlot()->readPixels(x, y, 1, 1);
    if (p.size() != 4) return Color4B();
    return Color4B(p[0], p[1], p[2], p[3]);
}

Image* makeImage(int width, int height, const PixelFunction& colorAt) {
    std::vector<unsigned char> data(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color4B c = colorAt(x, y);
            // Rows are packed without padding, four bytes a pixel: at width 64, pixel (3, 2)
            // starts at byte (2 * 64 + 3) * 4 = 524.
            unsigned char* p = &data[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    auto* image = new Image();
    image->initWithRawData(data.data(), data.size(), width, height);
    // The pool takes over the reference from new, so a caller that keeps the image must hold its
    // own.
    image->autorelease();
    return image;
}

Texture2D* makeTexture(int width, int height, const PixelFunction& colorAt) {
    Texture2D* texture = Texture2D::createWithImage(makeImage(width, height, colorAt));
    if (texture) texture->setAliasTexParameters();
    return texture;
}

Texture2D* solidTexture(int width, int height, Color4B color) {
    return makeTexture(width, height, [color](int, int) { return color; });
}

// Four different quarters make a flip on either axis visible.
Texture2D* quadrantTexture(int width, int height) {
    return makeTexture(width, height, [width, height](int x, int y) {
        bool left = x < width / 2, top = y < height / 2;
        if (top) return left ? kRed : kGreen;
        return left ? kBlue : kWhite;
    });
}

Color4B imagePixel(const Image* image, int x, int y) {
    if (!image || !image->getData() || x < 0 || y < 0 || x >= image->getWidth() || y >= image->getHeight()) {
        return Color4B();
    }
    int channels = image->getChannels();
    const unsigned char* p = image->getData() +
                             (static_cast<std::size_t>(y) * static_cast<std::size_t>(image->getWidth()) +
                              static_cast<std::size_t>(x)) * static_cast<std::size_t>(channels);
    // Expects at least three channels; without a fourth the pixel counts as opaque.
    return Color4B(p[0], p[1], p[2], channels == 4 ? p[3] : 255);
}

bool near(const Color4B& a, const Color4B& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

} // namespace drawtest
