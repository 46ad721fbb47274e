/*
 * Keeps one headless view in a process-wide slot, and the free functions and both fixtures reach
 * it through there. A test's set-up asks for the view, which creates it or refits it to the test's
 * spec, then resets the director and points it at that view. Drawing helpers go through the
 * director's renderer, and colours are read back from the view, not from the director. The picture
 * makers build raw RGBA bytes that can become an image, a texture or a file in the scratch folder.
 * Without a view the fixtures skip, yet their tear-down still runs and has to cope with nothing
 * having been set up.
 */
#include "support/GLTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/RefPtr.h"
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
#include "engine/scene/Scene.h"
#include "engine/scene/TouchInput.h"

using namespace engine;

namespace gltest {
namespace {

// `tried` is separate from `view` so that a failed creation is remembered: a null view with
// `tried` set means don't attempt it again.
struct ViewSlot {
    RefPtr<HeadlessGLView> view;
    bool tried = false;
    std::vector<std::function<void()>> releases;
};

// A function-local static is built on the first call, so static initialisers in other source files
// may already register releases through it.
ViewSlot& viewSlot() {
    static ViewSlot slot;
    return slot;
}

// Tears the context down once, after the last test, while it is still current.
class Environment : public ::testing::Environment {
public:
    // The order matters: the director lets go of its scene first, then the registered releases
    // run, then the caches go, and the view ends last. Anything that frees GL objects after
    // `end()` would do so without its context.
    void TearDown() override {
        ViewSlot& slot = viewSlot();
        Director::getInstance()->reset();
        if (!slot.view) return;
        slot.view->makeCurrent();
        // Releases run in the order they were registered, not in reverse.
        for (const auto& release : slot.releases) release();
        slot.releases.clear();
        Label::purgeCachedFonts();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        GLProgramCache::destroyInstance();
        Director::getInstance()->setOpenGLView(nullptr);
        slot.view->end();
        slot.view.reset();
    }
};

// Registers while static objects are initialised, before the tests run. GoogleTest takes ownership
// of the environment and deletes it, so nothing here may.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment());

// Parameterised test names contain slashes, which would make nested folders:
// "Sizes/LabelTest-Draws/0" becomes "Sizes-LabelTest-Draws-0".
std::string sanitized(std::string name) {
    for (char& c : name) {
        if (c == '/' || c == ' ') c = '-';
    }
    return name;
}

} // namespace

HeadlessGLView* sharedView(const ViewSpec& spec) {
    ViewSlot& slot = viewSlot();
    if (!slot.tried) {
        slot.tried = true;
        slot.view = HeadlessGLView::create("gl tests", spec.width, spec.height);
    }
    HeadlessGLView* view = slot.view.get();
    if (!view) return nullptr;
    view->makeCurrent();
    // The frame is resized just when the size differs, but the design resolution is set on every
    // call, because two specs of equal size can still differ in policy.
    if (view->getFrameSize() != Size(static_cast<float>(spec.width), static_cast<float>(spec.height))) {
        view->setFrameSize(static_cast<float>(spec.width), static_cast<float>(spec.height));
    }
    view->setDesignResolutionSize(static_cast<float>(spec.width), static_cast<float>(spec.height),
                                  spec.policy);
    return view;
}

void beforeContextTearDown(std::function<void()> release) {
    viewSlot().releases.push_back(std::move(release));
}

void GLTest::SetUp() {
    HeadlessGLView* glView = sharedView(spec_);
    // GTEST_SKIP returns from this function, so the director is left untouched when there is no
    // view.
    if (!glView) GTEST_SKIP() << "no headless EGL here";
    Director* director = Director::getInstance();
    director->reset();
    director->setOpenGLView(glView);
}

void GLTest::TearDown() {
    // GoogleTest calls TearDown after a skipped SetUp too, hence the check for a view. The check
    // looks at the slot directly, so it never creates one.
    if (viewSlot().view) Director::getInstance()->reset();
    if (!scratch_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratch_, ignored);
    }
}

HeadlessGLView* GLTest::view() const {
    return viewSlot().view.get();
}

Renderer* GLTest::renderer() const {
    return Director::getInstance()->getRenderer();
}

void GLTest::drawFrame(Node* root, const Color4F& background) {
    Renderer* r = renderer();
    r->clear(background);
    // A null root is allowed and leaves a frame with just the background.
    if (root) root->visit(r, Mat4::IDENTITY, 0);
    r->render();
}

Color4B GLTest::pixel(int x, int y) const {
    HeadlessGLView* glView = view();
    if (!glView) return Color4B();
    std::vector<uint8_t> p = glView->readPixels(x, y, 1, 1);
    // Anything but exactly one RGBA pixel is answered with the default colour instead of indexing
    // past the end.
    if (p.size() != 4) return Color4B();
    return Color4B(p[0], p[1], p[2], p[3]);
}

std::vector<uint8_t> GLTest::screen() const {
    HeadlessGLView* glView = view();
    if (!glView) return {};
    return glView->readPixels(0, 0, spec_.width, spec_.height);
}

Color4B GLTest::pixelOf(const std::vector<uint8_t>& screen, int x, int y) const {
    const std::size_t w = static_cast<std::size_t>(spec_.width), h = static_cast<std::size_t>(spec_.height);
    if (x < 0 || y < 0 || x >= spec_.width || y >= spec_.height || screen.size() != w * h * 4)
        return Color4B();
    // y counts from the bottom while the buffer starts with the top row, so the row is flipped. In
    // a 640 x 960 view, y = 0 is row 959, starting at byte 959 * 640 * 4 = 2455040, and y = 959 is
    // row 0.
    const uint8_t* p = &screen[((h - 1 - static_cast<std::size_t>(y)) * w + static_cast<std::size_t>(x)) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void GLTest::step(int count) {
    for (int i = 0; i < count; ++i) Director::getInstance()->step(kFrame);
}

const std::string& GLTest::scratchFolder() {
    if (scratch_.empty()) {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Outside a running test there is no test info, and the name falls back to "gl".
        std::string name = info ? sanitized(std::string(info->test_suite_name()) + "-" + info->name()) : "gl";
        // The process too: another build on this machine running the same test must not empty this folder.
        name += "-" + std::to_string(::getpid());
        std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / ("gltest-" + name);
        std::error_code ignored;
        // Clears leftovers of an earlier run whose process had the same id. A failure here is
        // ignored, while failing to create the folder throws.
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder);
        scratch_ = folder.string() + "/";
    }
    return scratch_;
}

std::string GLTest::writePicture(const std::string& name, int width, int height,
                                 const PixelFunction& colorAt) {
    const std::string path = scratchFolder() + name;
    // `name` may hold subfolders, such as "a/b.png", so the parent is created for each picture.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The failure is non-fatal: the test is marked as failed but goes on, and the path is returned
    // anyway.
    if (!makeImage(width, height, colorAt)->saveToFile(path)) ADD_FAILURE() << "cannot write " << path;
    return path;
}

std::string GLTest::writePicture(const std::string& name, int width, int height, Color4B color) {
    return writePicture(name, width, height, [color](int, int) { return color; });
}

void GLSceneTest::SetUp() {
    GLTest::SetUp();
    // The skip in the base class returns from that function alone, so it must be checked again
    // before using the director.
    if (IsSkipped()) return;
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    director->step(kFrame);
    input_ = std::make_unique<TouchInput>(director->getEventDispatcher());
}

void GLSceneTest::TearDown() {
    // Fingers still down are cancelled while the scene and its dispatcher exist; the base
    // tear-down resets the director afterwards. `input_` is null when the set-up was skipped.
    if (input_) input_->cancelAll();
    input_.reset();
    GLTest::TearDown();
}

Scene* GLSceneTest::scene() const {
    return Director::getInstance()->getRunningScene();
}

void GLSceneTest::began(int id, Vec2 at) {
    // TouchInput takes arrays of ids and points, so one finger is passed as arrays of length one.
    // These four calls need a completed set-up, since `input_` isn't checked.
    input_->touchesBegan(1, &id, &at);
}
void GLSceneTest::moved(int id, Vec2 at) {
    input_->touchesMoved(1, &id, &at);
}
void GLSceneTest::ended(int id, Vec2 at) {
    input_->touchesEnded(1, &id, &at);
}
void GLSceneTest::cancelled(int id, Vec2 at) {
    input_->touchesCancelled(1, &id, &at);
}

void GLSceneTest::tap(Vec2 at) {
    began(1, at);
    ended(1, at);
}

void GLSceneTest::drag(Vec2 from, Vec2 to, int steps) {
    began(1, from);
    for (int i = 1; i <= steps; ++i) {
        step(1);
        // With `steps` 4 from x = 0 to x = 100 the moves land on 25, 50, 75 and 100. With 0 steps
        // the loop is skipped, so nothing is divided by zero and the finger goes straight up at
        // `to`.
        moved(1, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    ended(1, to);
}

Image* makeImage(int width, int height, const PixelFunction& colorAt) {
    std::vector<unsigned char> data(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color4B c = colorAt(x, y);
            // Rows are packed without padding: in a picture 4 wide, pixel (1, 2) starts at byte (2
            // * 4 + 1) * 4 = 36.
            unsigned char* p = &data[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x)) *
                                     4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    auto* image = new Image();
    image->initWithRawData(data.data(), data.size(), width, height);
    // Gives up the reference from `new`, so a caller that needs the image for longer must retain
    // it.
    image->autorelease();
    return image;
}

Texture2D* makeTexture(int width, int height, const PixelFunction& colorAt) {
    Texture2D* texture = Texture2D::createWithImage(makeImage(width, height, colorAt));
    // Nearest filtering keeps neighbouring texels from blending, so tests can compare exact
    // colours at the edges.
    if (texture) texture->setAliasTexParameters();
    return texture;
}

Texture2D* solidTexture(int width, int height, Color4B color) {
    return makeTexture(width, height, [color](int, int) { return color; });
}

Texture2D* quadrantTexture(int width, int height, Color4B bottomRight) {
    return makeTexture(width, height, [width, height, bottomRight](int x, int y) {
        // Integer halves give an odd column or row to the right or bottom: at width 5, columns 0
        // and 1 are left and 2 to 4 are right.
        bool left = x < width / 2, top = y < height / 2;
        if (top) return left ? kRed : kGreen;
        return left ? kBlue : bottomRight;
    });
}

Color4B imagePixel(const Image* image, int x, int y) {
    if (!image || !image->getData() || x < 0 || y < 0 || x >= image->getWidth() || y >= image->getHeight()) {
        return Color4B();
    }
    int channels = image->getChannels();
    const unsigned char* p =
        image->getData() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(image->getWidth()) +
                            static_cast<std::size_t>(x)) *
                               static_cast<std::size_t>(channels);
    // Pictures without a fourth channel count as opaque.
    return Color4B(p[0], p[1], p[2], channels == 4 ? p[3] : 255);
}

bool near(const Color4B& a, const Color4B& b, int tolerance) {
    // The subtraction is done in int, so a smaller channel minus a larger one goes negative
    // instead of wrapping. With tolerance 3, 250 and 253 match but 250 and 254 don't.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

} // namespace gltest
