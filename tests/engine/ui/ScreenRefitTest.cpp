#include "engine/ui/ScreenRefit.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/LayoutComponent.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;

namespace {

const Size kTall(640, 960);
// The window was made wider: 160 more points across, the design area still in the middle.
const Size kWide(800, 960);

Node* box(Node* parent, const Size& size, const Vec2& at, const Vec2& anchor) {
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    node->setPosition(at);
    parent->addChild(node);
    return node;
}

class ScreenRefitTest : public uitest::UiTest {};

TEST_F(ScreenRefitTest, ScreenSizedNodesGrowPinnedCornersFollowAndTheRestKeepsToTheCentre) {
    Layer* layer = Layer::create();
    scene()->addChild(layer);
    // A layout root sized to the screen with a button pinned 10 points from the top-right corner.
    Node* root = box(layer, kTall, Vec2(), Vec2());
    Node* corner = box(root, Size(100, 80), Vec2(580, 910), Vec2(0.5f, 0.5f));
    LayoutComponent* pin = LayoutComponent::bindLayoutComponent(corner);
    pin->setHorizontalEdge(LayoutComponent::HorizontalEdge::RIGHT);
    pin->setVerticalEdge(LayoutComponent::VerticalEdge::TOP);
    pin->captureMargins(kTall);
    // A dim over the whole screen placed by its centre, a picture in the design area with a child of its own.
    Node* dim = box(layer, kTall, Vec2(320, 480), Vec2(0.5f, 0.5f));
    Node* picture = box(layer, Size(200, 300), Vec2(320, 500), Vec2(0.5f, 0.5f));
    Node* pictureChild = box(picture, Size(10, 10), Vec2(5, 5), Vec2());
    // A scroll view over the screen: its content is where it scrolled to, not a place on the screen.
    ScrollView* scroll = ScrollView::create();
    scroll->setContentSize(kTall);
    scroll->setInnerContainerSize(Size(1200, 960));
    layer->addChild(scroll);
    const Vec2 scrolled = scroll->getInnerContainerPosition();

    ScreenRefit::refit(scene(), kTall, kWide);

    EXPECT_EQ(scene()->getContentSize(), kWide);
    EXPECT_EQ(layer->getContentSize(), kWide);
    EXPECT_EQ(root->getContentSize(), kWide);
    EXPECT_EQ(root->getPosition(), Vec2());
    EXPECT_FLOAT_EQ(corner->getPosition().x, 800 - 10 - 50);
    EXPECT_FLOAT_EQ(corner->getPosition().y, 910);
    EXPECT_EQ(dim->getContentSize(), kWide);
    EXPECT_EQ(dim->getPosition(), Vec2(400, 480));
    EXPECT_EQ(picture->getPosition(), Vec2(400, 500));
    EXPECT_EQ(picture->getContentSize(), Size(200, 300));
    EXPECT_EQ(pictureChild->getPosition(), Vec2(5, 5));
    EXPECT_EQ(scroll->getContentSize(), kWide);
    EXPECT_EQ(scroll->getInnerContainerPosition(), scrolled);

    // Back to the first shape: everything where it began.
    ScreenRefit::refit(scene(), kWide, kTall);
    EXPECT_FLOAT_EQ(corner->getPosition().x, 580);
    EXPECT_EQ(dim->getPosition(), Vec2(320, 480));
    EXPECT_EQ(picture->getPosition(), Vec2(320, 500));
}

TEST_F(ScreenRefitTest, ATransitionsScenesAreRefittedWithIt) {
    Scene* incoming = Scene::create();
    Node* picture = box(incoming, Size(50, 50), Vec2(320, 480), Vec2(0.5f, 0.5f));
    TransitionScene* transition = TransitionScene::create(1.0f, incoming);
    ASSERT_NE(transition, nullptr);

    ScreenRefit::refit(transition, kTall, kWide);

    EXPECT_EQ(incoming->getContentSize(), kWide);
    EXPECT_EQ(picture->getPosition(), Vec2(400, 480));
}

} // namespace
