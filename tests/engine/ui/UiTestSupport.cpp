#include "UiTestSupport.h"

#include <filesystem>

#include "engine/core/RefPtr.h"
#include "engine/draw/Label.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace uitest {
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
        Label::purgeCachedFonts();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        GLProgramCache::destroyInstance();
        Director::getInstance()->setOpenGLView(nullptr);
        viewSlot()->end();
        viewSlot().reset();
    }
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment());

HeadlessGLView* sharedView() {
    RefPtr<HeadlessGLView>& view = viewSlot();
    if (!view) view = HeadlessGLView::create("ui tests", kWidth, kHeight);
    return view.get();
}

} // namespace

void UiTest::SetUp() {
    HeadlessGLView* glView = sharedView();
    if (!glView) GTEST_SKIP() << "no headless EGL here";
    if (glView->getFrameSize() != Size(kWidth, kHeight)) glView->setFrameSize(kWidth, kHeight);
    glView->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::NO_BORDER);
    glView->makeCurrent();
    Director* director = Director::getInstance();
    director->reset();
    director->setOpenGLView(glView);
    director->runWithScene(Scene::create());
    director->step(kFrame);
    input_ = std::make_unique<TouchInput>(director->getEventDispatcher());

    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
        if (c == '/') c = '-';
    }
    folder_ = (std::filesystem::path(::testing::TempDir()) / ("ui-tests-" + name)).string() + "/";
    std::filesystem::create_directories(folder_);
}

void UiTest::TearDown() {
    if (!viewSlot()) return;
    if (input_) input_->cancelAll();
    input_.reset();
    Director::getInstance()->reset();
    TextureCache::getInstance()->removeAllTextures();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

Scene* UiTest::scene() const {
    return Director::getInstance()->getRunningScene();
}

HeadlessGLView* UiTest::view() const {
    return viewSlot().get();
}

void UiTest::frames(int count) {
    for (int i = 0; i < count; ++i) Director::getInstance()->step(kFrame);
}

namespace {
const int kFinger[] = {1};
}

void UiTest::press(const Vec2& point) {
    input_->touchesBegan(1, kFinger, &point);
}
void UiTest::move(const Vec2& point) {
    input_->touchesMoved(1, kFinger, &point);
}
void UiTest::release(const Vec2& point) {
    input_->touchesEnded(1, kFinger, &point);
}
void UiTest::cancel(const Vec2& point) {
    input_->touchesCancelled(1, kFinger, &point);
}

void UiTest::drag(const Vec2& from, const Vec2& to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    release(to);
}

std::string UiTest::picture(const std::string& name, int width, int height, Color4B color) {
    std::vector<unsigned char> data(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < data.size(); i += 4) {
        data[i] = color.r;
        data[i + 1] = color.g;
        data[i + 2] = color.b;
        data[i + 3] = color.a;
    }
    auto image = adoptRef(new Image());
    image->initWithRawData(data.data(), data.size(), width, height);
    const std::string path = folder_ + name;
    image->saveToFile(path);
    return path;
}

} // namespace uitest
