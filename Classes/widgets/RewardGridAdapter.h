#pragma once

#include <functional>
#include <string>

#include "widgets/GridSelectAdapter.h"

/// The grid adapter of the scenes: a GridSelectAdapter that also puts the lock badge (child tag 30) on
/// every item a rewarded video has not unlocked yet. An item is locked while
/// `RewardManager::isRewarded` (type, 1-based index) is false; the badge is added when the item is handed
/// to the grid and goes on the first refresh after the unlock.
class RewardGridAdapter : public GridSelectAdapter {
public:
    enum TouchEventType { DOWN = 0, UP = 1, CANCEL = 2 };
    using ItemTouchCallback = std::function<void(engine::Node* node, TouchEventType type)>;

    /// Child tag and local z of the lock badge on an item.
    static constexpr int kBadgeTag = 30;
    static constexpr int kBadgeZ = 10;
    static constexpr const char* kBadgePicture = "content/lock_reward.png";

    /// An adapter on `grid` (which then owns it), autoreleased.
    static RewardGridAdapter* createM(GridView* grid, const std::string& lockPicture,
                                      const std::string& choosePicture);

    /// Called after the pressed look changes, when set.
    void setItemTouchCallback(const ItemTouchCallback& callback) { itemTouch_ = callback; }
    /// The 1-based position of `node` among the items; -1 when it is not one of them.
    int getIndexByNode(engine::Node* node) const;

    void itemDown(engine::Node* node) override;
    void itemUp(engine::Node* node) override;
    void itemCancel(engine::Node* node) override;
    /// The lock badge when the item is locked, then the selection frame.
    void itemView(engine::Node* node, long index) override;
    /// Takes the badge off an item that has been unlocked; never adds one.
    void itemRefresh(engine::Node* node, long index) override;

protected:
    RewardGridAdapter(GridView* grid, const std::string& lockPicture, const std::string& choosePicture)
        : GridSelectAdapter(grid, lockPicture, choosePicture) {}

private:
    void notify(engine::Node* node, TouchEventType type);

    ItemTouchCallback itemTouch_;
};
