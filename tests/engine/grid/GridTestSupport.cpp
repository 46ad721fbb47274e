/*
 * Sets up one headless GL view for the whole test program and gives the grid tests ways to draw a
 * node and read its pixels. The first SetUp that runs makes the view; later ones make it current
 * and hand it to the director again. Each test ends with a director reset, while the view itself
 * lives on until the environment's TearDown. Without a view the tests are skipped.
 */
#include "GridTestSupport.h"

#include "engine/core/Mat4.h"
#include "engine/core/RefPtr.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace gridtest {
namespace {

RefPtr<HeadlessGLView>& viewSlot() {
    static RefPtr<HeadlessGLView> view;
    return view;
}

// One context for the program: llvmpipe contexts are slow to make, and the caches belong to it.
class Environment : public ::testing::Environment {
public:
    void TearDown() override {
        if (!viewSlot()) return;
        Director::getInstance()->reset();
        // The caches go while the context is still alive, since their GL objects belong to it; the
        // view is ended after them.
        TextureCache::destroyInstance();
        GLProgramCache::destroyInstance();
        Director::getInstance()->setOpenGLView(nullptr);
        viewSlot()->end();
        viewSlot().reset();
    }
};

// Registered during static initialisation, before the tests run; gtest takes ownership of the
// object.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment());

} // namespace

void GridTest::SetUp() {
    RefPtr<HeadlessGLView>& view = viewSlot();
    if (!view) {
        view = HeadlessGLView::create("grid tests", kViewSize, kViewSize);
        if (view) view->setDesignResolutionSize(kViewSize, kViewSize, ResolutionPolicy::SHOW_ALL);
    }
    // A skip returns from SetUp and bars the test body, but TearDown still runs, hence its own
    // check.
    if (!view) GTEST_SKIP() << "no headless EGL here";
    view->makeCurrent();
    Director::getInstance()->setOpenGLView(view.get());
}

void GridTest::TearDown() {
    if (!viewSlot()) return;
    Director::getInstance()->reset();
}

Renderer* GridTest::renderer() const {
    return Director::getInstance()->getRenderer();
}

void GridTest::drawFrame(Node* root) {
    Renderer* r = renderer();
    r->clear(Color4F(0, 0, 0, 1));
    if (root) root->visit(r, Mat4::IDENTITY, 0);
    r->render();
}

std::vector<uint8_t> GridTest::screen() const {
    return viewSlot()->readPixels(0, 0, kViewSize, kViewSize);
}

Color4B pixelOf(const std::vector<uint8_t>& screen, int x, int y) {
    if (x < 0 || y < 0 || x >= kViewSize || y >= kViewSize || screen.size() != kViewSize * kViewSize * 4u) {
        return Color4B();
    }
    // y counts from the bottom while the buffer starts with the top row: y = 0 reads row 255, from
    // byte 255 * 256 * 4 = 261120.
    const uint8_t* p = &screen[(static_cast<std::size_t>(kViewSize - 1 - y) * kViewSize + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

Texture2D* quadrantTexture(int width, int height) {
    std::vector<unsigned char> data(static_cast<std::size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row 0 is the top; with an odd size the middle column or row falls to the right or
            // bottom half.
            bool left = x < width / 2, top = y < height / 2;
            Color4B c = top ? (left ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255))
                            : (left ? Color4B(0, 0, 255, 255) : Color4B(255, 255, 0, 255));
            unsigned char* p = &data[static_cast<std::size_t>(y * width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    auto image = adoptRef(new Image());
    image->initWithRawData(data.data(), data.size(), width, height);
    Texture2D* texture = Texture2D::createWithImage(image.get());
    if (texture) texture->setAliasTexParameters();
    return texture;
}

} // namespace gridtest
