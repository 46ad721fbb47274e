#include "HelperTestSupport.h"

#include <cstdlib>
#include <vector>

#include "engine/render/GLProgramCache.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Image.h"
#include "engine/render/ResolutionPolicy.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace helpertest {
namespace {

RefPtr<HeadlessGLView>& viewSlot() {
    static RefPtr<HeadlessGLView> view;
    return view;
}

// One context for the whole program: llvmpipe contexts are slow to make and the caches belong to it.
class Environment : public ::testing::Environment {
public:
    void TearDown() override {
        Director::getInstance()->reset();
        if (!viewSlot()) return;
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
    static bool tried = false;
    if (!tried) {
        tried = true;
        viewSlot() = HeadlessGLView::create("helper tests", 640, 960);
        if (viewSlot()) viewSlot()->setDesignResolutionSize(640, 960, ResolutionPolicy::SHOW_ALL);
    }
    return viewSlot().get();
}

} // namespace

void SceneTest::SetUp() {
    Director* director = Director::getInstance();
    director->reset();
    scene_ = Scene::create();
    director->runWithScene(scene_.get());
    director->step(kFrame);
    input_ = std::make_unique<TouchInput>(director->getEventDispatcher());

    auto* behind = EventListenerTouchOneByOne::create();
    behind->onTouchBegan = [this](Touch*, Event*) {
        ++behindBegan_;
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(behind, 1);
}

void SceneTest::TearDown() {
    input_.reset();
    Director::getInstance()->reset();
    scene_.reset();
    Director::getInstance()->setOpenGLView(nullptr);
}

void SceneTest::step(int frames) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->step(kFrame);
}

Node* SceneTest::box(Vec2 position, Size size, Node* parent) {
    Node* node = Node::create();
    node->setAnchorPoint(Vec2(0, 0));
    node->setContentSize(size);
    node->setPosition(position);
    (parent ? parent : scene_.get())->addChild(node);
    return node;
}

void GLSceneTest::SetUp() {
    HeadlessGLView* view = sharedView();
    if (!view) GTEST_SKIP() << "no headless EGL here";
    Director::getInstance()->setOpenGLView(view);
    view->makeCurrent();
    SceneTest::SetUp();
}

namespace {

template <typename ColorAt>
Texture2D* makeTexture(int width, int height, ColorAt colorAt) {
    std::vector<unsigned char> data(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color4B c = colorAt(x, y);
            unsigned char* p = &data[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    RefPtr<Image> image = adoptRef(new Image());
    image->initWithRawData(data.data(), data.size(), width, height);
    Texture2D* texture = Texture2D::createWithImage(image.get());
    if (texture) texture->setAliasTexParameters();
    return texture;
}

} // namespace

Texture2D* quadrantTexture(int width, int height) {
    return makeTexture(width, height, [width, height](int x, int y) {
        bool left = x < width / 2, top = y < height / 2;
        return top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite);
    });
}

Texture2D* solidTexture(int width, int height, Color4B color) {
    return makeTexture(width, height, [color](int, int) { return color; });
}

Color4B imagePixel(const Image* image, int x, int y) {
    if (!image || !image->getData() || x < 0 || y < 0 || x >= image->getWidth() || y >= image->getHeight())
        return Color4B();
    int channels = image->getChannels();
    const unsigned char* p =
        image->getData() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(image->getWidth()) +
                            static_cast<std::size_t>(x)) *
                               static_cast<std::size_t>(channels);
    return Color4B(p[0], p[1], p[2], channels == 4 ? p[3] : 255);
}

bool near(const Color4B& a, const Color4B& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

} // namespace helpertest
