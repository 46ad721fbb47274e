/*
 * Checks where widgets end up after layout, for edge margins, percentages, stretching, and linear
 * and relative panels. Each test builds a small tree, sets its rules, triggers layout and compares
 * boxes with figures worked out by hand, with y running up from the parent's bottom-left corner.
 * Layout is started by Helper::doLayout, by forceDoLayout, or merely by resizing a parent whose
 * children carry percent or edge rules.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutComponent.h"
#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/RelativeLayoutParameter.h"

using namespace engine;
using namespace engine::ui;

namespace {

using HEdge = LayoutComponent::HorizontalEdge;
using VEdge = LayoutComponent::VerticalEdge;

// Turns position and anchor into a rectangle measured from its bottom-left corner, so places
// compare without regard to each node's anchor. A 100 x 80 button at (580, 910) with its anchor in
// the middle gives (530, 870, 100, 80). Scale is not taken into account.
Rect box(const Node* node) {
    const Size& s = node->getContentSize();
    const Vec2 p = node->getPosition();
    const Vec2& a = node->getAnchorPoint();
    return Rect(p.x - a.x * s.width, p.y - a.y * s.height, s.width, s.height);
}

Layout* panel(const Size& size) {
    Layout* layout = Layout::create();
    layout->setContentSize(size);
    return layout;
}

class LayoutPassTest : public uitest::UiTest {};

TEST_F(LayoutPassTest, CornersCentresAndStretchesFollowTheVisibleArea) {
    // Designed on 640x960: a corner button 10 points from the top-right corner, a centred badge, a plain
    // node 20 points from the bottom-left corner, a bar across the top and a half-width panel.
    Layout* root = panel(Size(640, 960));
    scene()->addChild(root);

    Button* corner = Button::create();
    // Comes before the size so that the 100 x 80 holds; the loop below expects it on each screen.
    corner->ignoreContentAdaptWithSize(false);
    corner->setContentSize(Size(100, 80));
    corner->setPosition(Vec2(580, 910));
    root->addChild(corner);
    LayoutComponent* cornerLayout = LayoutComponent::bindLayoutComponent(corner);
    cornerLayout->setHorizontalEdge(HEdge::RIGHT);
    cornerLayout->setVerticalEdge(VEdge::TOP);
    // Takes the margins from where the button now stands, so its size, position and edges have to
    // be set before. Right: 640 - (580 + 50) = 10; top: 960 - (910 + 40) = 10.
    cornerLayout->captureMargins(root->getContentSize());
    EXPECT_FLOAT_EQ(cornerLayout->getRightMargin(), 10.0f);
    EXPECT_FLOAT_EQ(cornerLayout->getTopMargin(), 10.0f);

    Layout* badge = panel(Size(50, 50));
    badge->setAnchorPoint(Vec2(0.5f, 0.5f));
    root->addChild(badge);
    badge->setPositionPercent(Vec2(0.5f, 0.5f));
    badge->setPositionType(Widget::PositionType::PERCENT);

    Node* plain = Node::create();
    plain->setContentSize(Size(30, 30));
    root->addChild(plain);
    LayoutComponent* plainLayout = LayoutComponent::bindLayoutComponent(plain);
    plainLayout->setHorizontalEdge(HEdge::LEFT);
    plainLayout->setVerticalEdge(VEdge::BOTTOM);
    // These margins are given directly instead of being captured from the node's place.
    plainLayout->setLeftMargin(20);
    plainLayout->setBottomMargin(20);

    Layout* bar = panel(Size(640, 40));
    root->addChild(bar);
    LayoutComponent* barLayout = LayoutComponent::bindLayoutComponent(bar);
    // With no margins set, the bar should span the full width and touch the parent's top edge.
    barLayout->setStretchWidthEnabled(true);
    barLayout->setVerticalEdge(VEdge::TOP);

    Layout* half = panel(Size(320, 100));
    root->addChild(half);
    half->setSizePercent(Vec2(0.5f, 0.1f));
    half->setSizeType(Widget::SizeType::PERCENT);

    // The frame size in pixels and the part of the 640x960 design it should show.
    struct Screen {
        const char* name;
        int width, height;
        Size visible;
    };
    // The design is scaled by the larger of width / 640 and height / 960, so one axis is cropped.
    // For 1080x2400 that is 2.5, which leaves 1080 / 2.5 = 432 by 960; for 2400x1080 it is 3.75,
    // which leaves 640 by 288. The first size returns at the end to show that repeated passes do
    // not add up errors.
    const Screen screens[] = {
        {"640x960", 640, 960, Size(640, 960)},
        {"1080x2400", 1080, 2400, Size(432, 960)},
        {"2400x1080", 2400, 1080, Size(640, 288)},
        {"back to 640x960", 640, 960, Size(640, 960)},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        view()->setFrameSize(static_cast<float>(s.width), static_cast<float>(s.height));
        const Size visible = Director::getInstance()->getVisibleSize();
        EXPECT_NEAR(visible.width, s.visible.width, 0.01f);
        EXPECT_NEAR(visible.height, s.visible.height, 0.01f);

        // The root has to get its new size before the pass, as its children are placed from it.
        // The expectations use the measured size, not the table's, because that one is matched
        // only to within 0.01.
        root->setContentSize(visible);
        Helper::doLayout(root);
        const float w = visible.width, h = visible.height;
        const Rect c = box(corner);
        // On the 432x960 area this puts the button's right edge at 422 and its top at 950.
        EXPECT_FLOAT_EQ(c.getMaxX(), w - 10.0f);
        EXPECT_FLOAT_EQ(c.getMaxY(), h - 10.0f);
        EXPECT_EQ(c.size, Size(100, 80));
        EXPECT_EQ(badge->getPosition(), Vec2(w * 0.5f, h * 0.5f));
        EXPECT_EQ(box(plain).origin, Vec2(20, 20));
        EXPECT_EQ(box(bar), Rect(0, h - 40.0f, w, 40));
        EXPECT_EQ(half->getContentSize(), Size(w * 0.5f, h * 0.1f));
    }
}

TEST_F(LayoutPassTest, ResizingAPanelMovesItsAnchoredChildren) {
    Layout* outer = panel(Size(640, 960));
    scene()->addChild(outer);
    Layout* inner = panel(Size(320, 480));
    outer->addChild(inner);
    inner->setSizePercent(Vec2(0.5f, 0.5f));
    inner->setSizeType(Widget::SizeType::PERCENT);
    Layout* pin = panel(Size(20, 20));
    inner->addChild(pin);
    LayoutComponent* pinLayout = LayoutComponent::bindLayoutComponent(pin);
    pinLayout->setHorizontalEdge(HEdge::RIGHT);
    pinLayout->setVerticalEdge(VEdge::CENTER);
    pinLayout->setRightMargin(5);

    outer->setContentSize(Size(400, 600)); // no explicit pass: widgets pass size changes down
    EXPECT_EQ(inner->getContentSize(), Size(200, 300));
    // The change travels two levels: inner becomes half of 400 x 600, then pin gets x = 200 - 5 -
    // 20 = 175 and y = (300 - 20) / 2 = 140.
    EXPECT_EQ(box(pin), Rect(175, 140, 20, 20));
}

TEST_F(LayoutPassTest, LinearPanelsStackTheirWidgets) {
    using Gravity = LinearLayoutParameter::LinearGravity;
    // Margin takes left, top, right and bottom in that order. Gravity acts across the stacking
    // direction: sideways in a column, up and down in a row.
    auto child = [](const Size& size, Margin margin, Gravity gravity) {
        Layout* w = panel(size);
        LinearLayoutParameter* p = LinearLayoutParameter::create();
        p->setMargin(margin);
        p->setGravity(gravity);
        w->setLayoutParameter(p);
        return w;
    };
    Layout* column = panel(Size(200, 400));
    column->setLayoutType(Layout::Type::VERTICAL);
    Layout* a = child(Size(100, 50), Margin(5, 10, 0, 5), Gravity::LEFT);
    Layout* b = child(Size(100, 50), Margin(0, 0, 10, 0), Gravity::RIGHT);
    Layout* c = child(Size(100, 50), Margin(), Gravity::CENTER_HORIZONTAL);
    column->addChild(a);
    column->addChild(b);
    column->addChild(c);
    column->forceDoLayout();
    // Stacked from the top: a lies at 400 - 10 - 50 = 340, its bottom margin moves the edge to
    // 335, so b lies at 285 and c at 235. Across, b ends 10 short of the right side: 200 - 10 -
    // 100 = 90.
    EXPECT_EQ(box(a), Rect(5, 340, 100, 50));
    EXPECT_EQ(box(b), Rect(90, 285, 100, 50));
    EXPECT_EQ(box(c), Rect(50, 235, 100, 50));

    Layout* row = panel(Size(400, 100));
    row->setLayoutType(Layout::Type::HORIZONTAL);
    Layout* d = child(Size(50, 40), Margin(10, 5, 10, 0), Gravity::TOP);
    Layout* e = child(Size(50, 40), Margin(0, 0, 0, 5), Gravity::BOTTOM);
    Layout* f = child(Size(50, 40), Margin(), Gravity::CENTER_VERTICAL);
    row->addChild(d);
    row->addChild(e);
    row->addChild(f);
    Helper::doLayout(row);
    // Left to right: d starts at its margin of 10, and 10 + 50 + 10 = 70 is where e starts, then f
    // at 120. Upwards, d lies at 100 - 5 - 40 = 55, e on its bottom margin of 5 and f at (100 -
    // 40) / 2 = 30.
    EXPECT_EQ(box(d), Rect(10, 55, 50, 40));
    EXPECT_EQ(box(e), Rect(70, 5, 50, 40));
    EXPECT_EQ(box(f), Rect(120, 30, 50, 40));
}

TEST_F(LayoutPassTest, RelativePanelPlacesByParentAndSibling) {
    using Align = RelativeLayoutParameter::RelativeAlign;
    Layout* root = panel(Size(400, 300));
    root->setLayoutType(Layout::Type::RELATIVE);
    // Adds each widget to root at once, so the order of the calls below is the child order. A
    // sibling finds a widget by its name through relativeTo.
    auto child = [root](const Size& size, Align align, Margin margin, const char* name,
                        const char* relativeTo) {
        Layout* w = panel(size);
        RelativeLayoutParameter* p = RelativeLayoutParameter::create();
        p->setAlign(align);
        p->setMargin(margin);
        p->setRelativeName(name);
        p->setRelativeToWidgetName(relativeTo);
        w->setLayoutParameter(p);
        root->addChild(w);
        return w;
    };
    // Placed next to a sibling that comes later in child order: the sibling is placed first.
    Layout* below = child(Size(40, 20), Align::LOCATION_BELOW_CENTER, Margin(0, 5, 0, 0), "below", "corner");
    Layout* corner = child(Size(100, 50), Align::PARENT_TOP_RIGHT, Margin(0, 10, 20, 0), "corner", "");
    Layout* middle = child(Size(60, 60), Align::CENTER_IN_PARENT, Margin(), "", "");
    Layout* lost = child(Size(10, 10), Align::LOCATION_LEFT_OF_CENTER, Margin(), "", "nobody");
    // A place set by hand, so that a widget the pass leaves alone can be told from one moved to
    // the origin; no sibling is called "nobody".
    lost->setPosition(Vec2(3, 4));
    root->forceDoLayout();
    // The corner panel lies at x = 400 - 20 - 100 = 280 and y = 300 - 10 - 50 = 240. The one below
    // it is centred on it, 280 + (100 - 40) / 2 = 310, and hangs 5 under it: 240 - 5 - 20 = 215.
    EXPECT_EQ(box(corner), Rect(280, 240, 100, 50));
    EXPECT_EQ(box(below), Rect(310, 215, 40, 20));
    EXPECT_EQ(box(middle), Rect(170, 120, 60, 60));
    EXPECT_EQ(lost->getPosition(), Vec2(3, 4));
}

} // namespace
