/*
 * Builds and takes down the running scene that the helper tests share, moves it on in frames of
 * fixed length and fills it with plain nodes. The GL fixture attaches its view first and then runs
 * the same set-up, so both kinds of test start from a freshly reset director.
 */
#include "HelperTestSupport.h"

#include "engine/render/HeadlessGLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Node.h"
#include "support/GLTestSupport.h"

using namespace engine;

namespace helpertest {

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
    // Priority 1 puts this listener after those tied to nodes, so it counts a touch only when no
    // node has swallowed it.
    director->getEventDispatcher()->addEventListenerWithFixedPriority(behind, 1);
}

void SceneTest::TearDown() {
    // Goes before the reset, since it was built on the director's dispatcher.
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
    HeadlessGLView* view = gltest::sharedView();
    if (!view) GTEST_SKIP() << "no headless EGL here";
    Director::getInstance()->setOpenGLView(view);
    view->makeCurrent();
    SceneTest::SetUp();
}

} // namespace helpertest
