#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// A scroll view that lines its items up along its direction: from the top down (VERTICAL) or from the left
/// (HORIZONTAL), in order, with `itemsMargin` points between neighbours. The inner container is sized to
/// the items (at least the view). Across the direction each item keeps to the gravity: a vertical list reads
/// LEFT, RIGHT and CENTER_HORIZONTAL (anything else centres), a horizontal one TOP, BOTTOM and
/// CENTER_VERTICAL (anything else centres). Items are placed by their boxes (content size times scale),
/// whatever their anchor points. Changes lay the items out at once; `refreshView` does it again after items
/// changed their own sizes. A BOTH or NONE direction lays out vertically.
class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static ListView* create();
    bool init() override;

    /// Appends `item`; the list keeps it. Null or an item that already has a parent is ignored.
    void pushBackCustomItem(Widget* item);
    /// Puts `item` at `index` (clamped to the end).
    void insertCustomItem(Widget* item, long index);
    /// Removes the item at `index`; out of range does nothing.
    void removeItem(long index);
    void removeLastItem();
    void removeAllItems();
    /// The item at `index`, or null out of range.
    Widget* getItem(long index) const;
    const Vector<Widget*>& getItems() const { return items_; }
    /// The index of `item`, or -1.
    long getIndex(Widget* item) const;

    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return itemsMargin_; }

    /// Lays the items out now.
    void refreshView();
    void setDirection(Direction direction) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    ListView() = default;

    void doLayout() override;
    void onSizeChanged() override;

    Vector<Widget*> items_;
    Gravity gravity_ = Gravity::CENTER_VERTICAL;
    float itemsMargin_ = 0.0f;
};

} // namespace engine::ui
