/*
 * Drives the grid adapters through a real grid in a running scene and checks the choice frame, the
 * lock badges, the item numbering and the touch reports. Each test creates an adapter on the
 * fixture's grid, hands it bare nodes with setData under a type name, and reads the result back
 * from the children the adapter hung on those nodes. The type name ties the parts together:
 * choices are remembered per type, and the type followed by the item's number is the reward id
 * that decides about a badge.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "component/helper/RewardManager.h"
#include "engine/scene/Scene.h"
#include "game/widgets/WidgetTestSupport.h"
#include "widgets/GridView.h"
#include "widgets/RewardGridAdapter.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr int kFrameTag = GridSelectAdapter::kChooseTag;
constexpr int kBadgeTag = RewardGridAdapter::kBadgeTag;

class GridAdapterTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A skip raised in the base's SetUp ends just that function, so it has to be asked for
        // here before the grid is built.
        if (IsSkipped()) return;
        decorPictures();
        grid_ = GridView::create(Size(200, 300));
        grid_->setPosition(320, 480);
        grid_->setDirection(GridView::VERTICAL, 1);
        grid_->setVSpace(10);
        scene()->addChild(grid_);
    }

    // Bare nodes draw nothing, so any child found on an item later was put there by an adapter.
    static engine::Vector<engine::Node*> items(int count) {
        engine::Vector<engine::Node*> nodes;
        for (int i = 0; i < count; ++i) {
            engine::Node* node = engine::Node::create();
            node->setContentSize(Size(200, 100));
            nodes.pushBack(node);
        }
        return nodes;
    }
    // The 1-based numbers of the items whose selection frame shows.
    std::vector<int> framed() const {
        std::vector<int> shown;
        // getItemNode gives null one past the last item, which ends the loop; an empty grid yields
        // an empty list.
        for (long i = 1; engine::Node* item = grid_->getItemNode(i); ++i) {
            engine::Node* frame = item->getChildByTag(kFrameTag);
            // A frame may be present but hidden, so its visibility counts and not just its
            // existence.
            if (frame && frame->isVisible()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    // Unlike the frame, a badge counts as soon as the child exists, because unlocking removes it
    // instead of hiding it.
    std::vector<int> badged() const {
        std::vector<int> locked;
        for (long i = 1; engine::Node* item = grid_->getItemNode(i); ++i) {
            if (item->getChildByTag(kBadgeTag)) locked.push_back(static_cast<int>(i));
        }
        return locked;
    }

    GridView* grid_ = nullptr;
};

TEST_F(GridAdapterTest, TheFrameFollowsTheChoiceRememberedForEachType) {
    RewardGridAdapter* adapter = RewardGridAdapter::createM(grid_, "dress/lock_reward.png", "ui/item_border.png");
    EXPECT_EQ(grid_->getAdapter(), adapter);
    // Each step: an action, then the items that show the frame.
    const std::vector<std::pair<std::function<void()>, std::vector<int>>> steps = {
        {[&] { adapter->setData(items(4), "hair"); }, {}},
        {[&] { adapter->defaultChoose(); }, {1}},
        {[&] { adapter->setChoose(3); }, {3}},
        {[&] { adapter->setData(items(5), "shoes"); adapter->defaultChoose(); }, {1}},
        {[&] { adapter->setChoose(9); }, {}},
        {[&] { adapter->setData(items(4), "hair"); adapter->defaultChoose(); }, {3}},
        {[&] { adapter->setData(items(5), "shoes"); adapter->defaultChoose(); }, {}},
    };
    int n = 0;
    // The steps build on each other and cannot be reordered. "hair" is left at 3 and "shoes" at 9,
    // so returning to "hair" frames item 3, while returning to "shoes" frames nothing, as it has
    // five items.
    for (const auto& [action, expected] : steps) {
        action();
        EXPECT_EQ(framed(), expected) << "step " << ++n;
    }
    EXPECT_EQ(adapter->getType(), "shoes");
    EXPECT_EQ(adapter->getChoice("shoes"), 9) << "an index outside the items is remembered too";
    EXPECT_EQ(adapter->getCount(), 5);

    engine::Node* first = grid_->getItemNode(1);
    engine::Node* frame = first->getChildByTag(kFrameTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPosition(), Vec2(100, 50)) << "the frame sits at the item's centre";
    EXPECT_EQ(first->getChildrenCount(), 1u) << "no badge for a type that names no reward, no lock picture";
}

TEST_F(GridAdapterTest, WithoutAFramePictureThereIsNoFrameAndNoChoice) {
    GridSelectAdapter* adapter = GridSelectAdapter::create(grid_, "", "");
    adapter->setData(items(3), "hair");
    adapter->defaultChoose();
    adapter->setChoose(2);
    EXPECT_EQ(grid_->getItemNode(2)->getChildByTag(kFrameTag), nullptr);
    // With no frame picture even an explicit setChoose(2) leaves no trace, and 0 stands for no
    // choice because items count from 1.
    EXPECT_EQ(adapter->getChoice("hair"), 0);
}

TEST_F(GridAdapterTest, BadgesGoOnLockedItemsAndComeOffOnTheRefreshAfterTheUnlock) {
    RewardGridAdapter* adapter = RewardGridAdapter::createM(grid_, "dress/lock_reward.png", "ui/item_border.png");
    adapter->setData(items(3), "top");
    EXPECT_EQ(badged(), std::vector<int>{2});
    engine::Node* badge = grid_->getItemNode(2)->getChildByTag(kBadgeTag);
    // The item is 200 x 100, so 0.7 x 200 = 140 and 0.2 x 100 = 20.
    EXPECT_EQ(badge->getPosition(), Vec2(140, 20)) << "at 0.7 of the width and 0.2 of the height";
    EXPECT_EQ(badge->getLocalZOrder(), RewardGridAdapter::kBadgeZ);

    RewardManager::getInstance()->rewardById("top2");
    EXPECT_EQ(badged(), std::vector<int>{2}) << "the badge stays until the owner refreshes";
    grid_->refresh();
    EXPECT_TRUE(badged().empty());
    // Locking the reward again separates the two ways a badge could return: a refresh leaves the
    // item bare, and new nodes through setData get one.
    RewardManager::getInstance()->unRewardById("top2");
    grid_->refresh();
    EXPECT_TRUE(badged().empty()) << "a refresh never adds a badge";
    adapter->setData(items(3), "top");
    EXPECT_EQ(badged(), std::vector<int>{2}) << "fresh items of a locked set get theirs again";
}

TEST_F(GridAdapterTest, SetDataReplacesTheGridsItemsAndNumbersThemAfresh) {
    RewardGridAdapter* adapter = RewardGridAdapter::createM(grid_, "", "ui/item_border.png");
    // The local vector is kept so that the replaced nodes can still be asked for their parent and
    // index below.
    engine::Vector<engine::Node*> old = items(3);
    adapter->setData(old, "hair");
    // The old set grows to four items, so numbering that carried on would call the fresh ones 5
    // and 6, and "top2" would match neither.
    adapter->addData(items(1).front());
    engine::Vector<engine::Node*> fresh = items(2);
    adapter->setData(fresh, "top");
    EXPECT_EQ(grid_->getItems().size(), 2u);
    for (engine::Node* node : old) EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(badged(), std::vector<int>{2}) << "indexes start at 1 again";

    EXPECT_EQ(adapter->getIndexByNode(fresh.at(1)), 2);
    EXPECT_EQ(adapter->getIndexByNode(old.at(0)), -1);
    EXPECT_EQ(adapter->getIndexByNode(nullptr), -1);
    adapter->setData({}, "top");
    EXPECT_TRUE(adapter->isEmpty());
    EXPECT_EQ(adapter->getIndexByNode(fresh.at(0)), -1);
}

TEST_F(GridAdapterTest, PressedItemsDimAndTellTheTouchCallback) {
    RewardGridAdapter* adapter = RewardGridAdapter::createM(grid_, "", "ui/item_border.png");
    adapter->setData(items(3), "hair");
    std::vector<std::pair<engine::Node*, int>> touches;
    adapter->setItemTouchCallback(
        [&touches](engine::Node* node, RewardGridAdapter::TouchEventType type) { touches.emplace_back(node, type); });
    // The layout happens in a frame, so the items have no touchable place before this step.
    step();
    engine::Node* second = grid_->getItemNode(2);
    // The second item's centre: the window's top edge is at 630, and one item, one gap and half an
    // item lie above it, 630 - 100 - 10 - 50 = 470.
    began(1, Vec2(320, 470));
    EXPECT_EQ(second->getOpacity(), 150);
    ended(1, Vec2(320, 470));
    EXPECT_EQ(second->getOpacity(), 255);
    began(1, Vec2(320, 470));
    // Twenty points are more than a tap may travel. The lift that follows must add no UP after the
    // CANCEL, which the four expected entries check.
    moved(1, Vec2(320, 490));
    EXPECT_EQ(second->getOpacity(), 255) << "a drag cancels the press";
    ended(1, Vec2(320, 490));
    const std::vector<std::pair<engine::Node*, int>> expected = {
        {second, RewardGridAdapter::DOWN}, {second, RewardGridAdapter::UP},
        {second, RewardGridAdapter::DOWN}, {second, RewardGridAdapter::CANCEL}};
    EXPECT_EQ(touches, expected);
}

TEST_F(GridAdapterTest, AnAdapterKeptByItsOwnerOutlivesItsGridSafely) {
    // The reference held here keeps the adapter alive once the grid has gone.
    engine::RefPtr<RewardGridAdapter> adapter =
        RewardGridAdapter::createM(grid_, "", "ui/item_border.png");
    adapter->setData(items(2), "hair");
    grid_->removeFromParent();
    // The fixture's pointer does not own the grid, so it is cleared before the grid can be
    // destroyed.
    grid_ = nullptr;
    step();
    EXPECT_EQ(adapter->getGridView(), nullptr);
    // Without a grid the adapter still takes data and counts it, and refresh has nothing to
    // update.
    adapter->setData(items(1), "top");
    adapter->refresh();
    EXPECT_EQ(adapter->getCount(), 1);
}

} // namespace
