#include "ParticleTestSupport.h"

#include <vector>

#include "engine/core/Mat4.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace particletest {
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
        TextureCache::destroyInstance();
        GLProgramCache::destroyInstance();
        Director::getInstance()->setOpenGLView(nullptr);
        viewSlot()->end();
        viewSlot().reset();
    }
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment());

} // namespace

void ParticleTest::SetUp() {
    RefPtr<HeadlessGLView>& view = viewSlot();
    if (!view) {
        view = HeadlessGLView::create("particle tests", kViewSize, kViewSize);
        if (view) view->setDesignResolutionSize(kViewSize, kViewSize, ResolutionPolicy::SHOW_ALL);
    }
    if (!view) GTEST_SKIP() << "no headless EGL here";
    view->makeCurrent();
    Director::getInstance()->setOpenGLView(view.get());
    FileUtils::getInstance()->setResourceRoot(PARTICLE_FIXTURES);
}

void ParticleTest::TearDown() {
    if (!viewSlot()) return;
    Director::getInstance()->reset();
    FileUtils::getInstance()->setResourceRoot("");
}

Renderer* ParticleTest::renderer() const {
    return Director::getInstance()->getRenderer();
}

void ParticleTest::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->step(dt);
}

void ParticleTest::drawFrame(Node* root) {
    Renderer* r = renderer();
    r->clear(Color4F(0, 0, 0, 1));
    if (root) root->visit(r, Mat4::IDENTITY, 0);
    r->render();
}

Color4B ParticleTest::pixel(int x, int y) const {
    std::vector<uint8_t> p = viewSlot()->readPixels(x, y, 1, 1);
    if (p.size() != 4) return Color4B();
    return Color4B(p[0], p[1], p[2], p[3]);
}

} // namespace particletest
