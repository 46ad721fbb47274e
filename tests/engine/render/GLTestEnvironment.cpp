/*
 * Owns the single headless GL view the render tests share and offers helpers that draw, read back
 * and make textures on it. The view is made by the first glView() call, and a global gtest
 * environment takes it down after the last test.
 */
#include "GLTestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/RefPtr.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::test {
namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// source files are initialised.
RefPtr<HeadlessGLView>& viewSlot() {
    static RefPtr<HeadlessGLView> view;
    return view;
}

// One context for the whole program: making and tearing down llvmpipe contexts per test is slow, and the
// caches belong to the context anyway.
class GLEnvironment : public ::testing::Environment {
public:
    // The caches go first, while the context still exists to delete their GL objects; only then is
    // the view ended and its reference dropped.
    void TearDown() override {
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        GLProgramCache::destroyInstance();
        if (viewSlot()) viewSlot()->end();
        viewSlot().reset();
    }
};

// Runs during static initialisation, before any test starts. gtest takes ownership of the
// environment, so nothing here deletes it.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GLEnvironment());

} // namespace

HeadlessGLView* glView() {
    RefPtr<HeadlessGLView>& view = viewSlot();
    if (!view) {
        view = HeadlessGLView::create("render tests", kViewSize, kViewSize);
        // The caller still gets null and the slot stays empty, so the next call tries again.
        if (!view) ADD_FAILURE() << "no headless GL view";
    }
    return view.get();
}

Quad makeQuad(float x, float y, float w, float h, Color4B color, float z) {
    Quad quad;
    quad.tl = {x, y + h, z, color, 0.0f, 0.0f};
    quad.bl = {x, y, z, color, 0.0f, 1.0f};
    quad.tr = {x + w, y + h, z, color, 1.0f, 0.0f};
    quad.br = {x + w, y, z, color, 1.0f, 1.0f};
    return quad;
}

Color4B pixelAt(int x, int y) {
    std::vector<uint8_t> p = glView()->readPixels(x, y, 1, 1);
    if (p.size() != 4) return Color4B();
    return Color4B(p[0], p[1], p[2], p[3]);
}

RefPtr<Texture2D> solidTexture(Color4B color) {
    // Called for its side effect: a context must be current before the texture is created.
    glView();
    std::vector<Color4B> pixels(16, color);
    auto texture = adoptRef(new Texture2D());
    if (!texture->initWithData(pixels.data(), 4, 4)) ADD_FAILURE() << "no texture";
    texture->setAliasTexParameters();
    return texture;
}

std::string makeTempFolder(const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / ("render-tests-" + name);
    // Clears what an earlier run left under the same name, since the folder name is fixed.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

} // namespace engine::test
