/*
 * Checks how nodes and scenes are looked up by name, on small trees built by hand and read back
 * through SceneQuery. The lookup tests never put their scene on stage and hold its root in a
 * RefPtr, while the last test steps the director through a real transition. The director is one
 * object shared by all tests, so each resets it at its end, and the transition test at its start
 * as well.
 */
#include <gtest/gtest.h>

#include "SceneQuery.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

using engine::Node;
using host::SceneQuery;

namespace tourtest {

// Sits in a named namespace so that the tests can show the namespace is left out of the class
// name.
class HomeLayer : public engine::Layer {
public:
    static HomeLayer* create() {
        auto* layer = new HomeLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

} // namespace tourtest

namespace {

// Adds a named node as the parent's last child. The parent keeps it, so the returned pointer is
// good for as long as the tree is.
Node* child(Node* parent, const char* name, bool visible = true) {
    Node* node = Node::create();
    node->setName(name);
    node->setVisible(visible);
    parent->addChild(node);
    return node;
}

} // namespace

TEST(SceneQueryTest, TheFirstNodeVisibleWithAllItsAncestorsIsFound) {
    // No director runs this scene, so the RefPtr is what keeps it, and the nodes under it, alive.
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    Node* hiddenPanel = child(scene.get(), "panel", false);
    Node* hiddenButton = child(hiddenPanel, "button"); // visible itself, but its parent is not
    Node* shownPanel = child(scene.get(), "panel");
    Node* offButton = child(shownPanel, "button", false);
    Node* button = child(shownPanel, "button");
    child(scene.get(), "button"); // later in the tree

    EXPECT_TRUE(hiddenButton->isVisible());
    EXPECT_FALSE(offButton->isVisible());
    // Passed over on the way: the first button for its hidden parent, the second for being hidden
    // itself. The third is found ahead of the one placed directly in the scene.
    EXPECT_EQ(SceneQuery::findVisibleNode(scene.get(), "button"), button);
    EXPECT_EQ(SceneQuery::findVisibleNode(scene.get(), "panel"), shownPanel);
    EXPECT_EQ(SceneQuery::findVisibleNode(scene.get(), "nothing"), nullptr);
    // The root counts as an ancestor too, so hiding it hides every match.
    scene->setVisible(false);
    EXPECT_EQ(SceneQuery::findVisibleNode(scene.get(), "button"), nullptr);
    EXPECT_EQ(SceneQuery::findVisibleNode(nullptr, "button"), nullptr);
    engine::Director::getInstance()->reset();
}

TEST(SceneQueryTest, TheLastVisibleNodeOfANameIsTheNewest) {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    Node* content = child(scene.get(), "content");
    Node* leaving = child(content, "step");
    Node* arriving = child(content, "step");
    Node* nested = child(arriving, "step", false); // hidden: not counted
    // The two searches part here: three nodes share the name, the nested one is hidden, and of the
    // remaining two the last is the newer.
    EXPECT_EQ(SceneQuery::findLastVisibleNode(scene.get(), "step"), arriving);
    EXPECT_EQ(SceneQuery::findVisibleNode(scene.get(), "step"), leaving);
    nested->setVisible(true);
    EXPECT_EQ(SceneQuery::findLastVisibleNode(scene.get(), "step"), nested) << "a descendant comes after its parent";
    // Hiding the common parent rules out all three, though each is visible in itself.
    content->setVisible(false);
    EXPECT_EQ(SceneQuery::findLastVisibleNode(scene.get(), "step"), nullptr);
    engine::Director::getInstance()->reset();
}

TEST(SceneQueryTest, TheCentreIsTheContentBoxCentreInWorldPoints) {
    engine::RefPtr<Node> parent = Node::create();
    parent->setPosition(10, 20);
    parent->setScale(2.0f);
    Node* node = child(parent.get(), "box");
    node->setContentSize(engine::Size(100, 50));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setPosition(200, 300);
    // With the anchor in the middle, the position is the centre and the size drops out: the
    // parent's scale and offset give (410, 620).
    engine::Vec2 centre = SceneQuery::worldCentre(node);
    EXPECT_NEAR(centre.x, 10 + 2 * 200, 1e-3);
    EXPECT_NEAR(centre.y, 20 + 2 * 300, 1e-3);

    node->setAnchorPoint(engine::Vec2(0, 0)); // the box now starts at the position
    centre = SceneQuery::worldCentre(node);
    // The parent's scale applies to the half size as well: (510, 670) is the centre now.
    EXPECT_NEAR(centre.x, 10 + 2 * (200 + 50), 1e-3);
    EXPECT_NEAR(centre.y, 20 + 2 * (300 + 25), 1e-3);
    engine::Director::getInstance()->reset();
}

TEST(SceneQueryTest, TheSceneOrTheLayerItHoldsMatchesByClassNameWithoutNamespace) {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    tourtest::HomeLayer* layer = tourtest::HomeLayer::create();
    scene->addChild(layer);
    // A layer inside the layer, there to show that a grandchild does not make the scene match.
    layer->addChild(engine::Layer::create());

    EXPECT_EQ(SceneQuery::className(*layer), "HomeLayer");
    EXPECT_EQ(SceneQuery::className(*scene), "Scene");
    EXPECT_TRUE(SceneQuery::sceneIs(scene.get(), "HomeLayer"));
    EXPECT_TRUE(SceneQuery::sceneIs(scene.get(), "Scene"));
    std::string seen;
    // The name must be given without its namespace; the full name does not match.
    EXPECT_FALSE(SceneQuery::sceneIs(scene.get(), "tourtest::HomeLayer", &seen));
    EXPECT_FALSE(SceneQuery::sceneIs(scene.get(), "Layer", &seen)) << "only direct children count";
    // On a mismatch the caller gets what was really there, fit for an error message.
    EXPECT_EQ(seen, "Scene holding HomeLayer");
    EXPECT_FALSE(SceneQuery::sceneIs(nullptr, "Scene", &seen));

    EXPECT_EQ(SceneQuery::sceneName(scene.get()), "HomeLayer") << "a plain scene goes by its layer";
    engine::RefPtr<engine::Scene> empty = engine::Scene::create();
    EXPECT_EQ(SceneQuery::sceneName(empty.get()), "Scene");
    EXPECT_EQ(SceneQuery::sceneName(nullptr), "no scene");
    engine::Director::getInstance()->reset();
}

TEST(SceneQueryTest, ATransitionCountsAsItsIncomingSceneOnlyOnceFinished) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* first = engine::Scene::create();
    first->addChild(tourtest::HomeLayer::create());
    director->runWithScene(first);
    director->step(1.0f / 60);

    engine::Scene* second = engine::Scene::create();
    // The 0.5 s last about 30 steps of 1/60 s. The loop below allows 40, so a transition that
    // never finishes fails the test instead of hanging it.
    engine::TransitionScene* transition = engine::TransitionScene::create(0.5f, second);
    director->replaceScene(transition);
    director->step(1.0f / 60);
    ASSERT_EQ(director->getRunningScene(), transition);
    EXPECT_EQ(SceneQuery::sceneOnStage(*director), transition) << "still fading";

    // Past the duration the transition finishes; its scene takes the stage a frame later.
    for (int i = 0; i < 40 && director->getNextScene() != second; ++i) director->step(1.0f / 60);
    ASSERT_EQ(director->getRunningScene(), transition);
    ASSERT_EQ(director->getNextScene(), second);
    // The transition is still the running scene here, but its scene is already waiting to follow,
    // and that is enough for it to count as on stage.
    EXPECT_EQ(SceneQuery::sceneOnStage(*director), second);
    director->step(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_EQ(SceneQuery::sceneOnStage(*director), second);
    director->reset();
}
