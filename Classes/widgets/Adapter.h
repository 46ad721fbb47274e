#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {
class Node;
}
class GridView;

/// Hands a list of owner-made item nodes to one grid, decorates each item when it is added or refreshed
/// (the hooks are empty here) and dims the item under the finger.
///
/// The constructor registers the adapter with its grid, which retains it; the adapter points back to the
/// grid without owning it and forgets it when the grid goes.
class Adapter : public engine::Ref {
public:
    /// Opacity of an item while a finger holds it.
    static constexpr uint8_t kPressedOpacity = 150;

    explicit Adapter(GridView* grid);
    ~Adapter() override;

    /// Replaces the grid's items with `nodes`, in order, decorating each (`itemView` with its 1-based index).
    virtual void setDatas(const engine::Vector<engine::Node*>& nodes);
    /// Appends `nodes`, decorating each with its 1-based position in the list.
    virtual void addDatas(const engine::Vector<engine::Node*>& nodes);
    virtual void addData(engine::Node* node);
    /// `itemRefresh` on every item, in order.
    virtual void refresh();
    virtual int getCount() const { return static_cast<int>(items_.size()); }
    virtual bool isEmpty() const { return items_.empty(); }

    /// A finger went down on `node`: it dims.
    virtual void itemDown(engine::Node* node);
    /// The finger let go of `node` (a tap): full opacity again.
    virtual void itemUp(engine::Node* node);
    /// The press on `node` ended without a tap: full opacity again.
    virtual void itemCancel(engine::Node* node);
    /// Decorates `node`, the item at the 1-based `index`, as it is added.
    virtual void itemView(engine::Node* node, long index);
    /// Brings the decoration of `node` up to date.
    virtual void itemRefresh(engine::Node* node, long index);

    GridView* getGridView() const { return grid_; }
    const engine::Vector<engine::Node*>& getItems() const { return items_; }
    /// Called by a grid that is going away.
    void detachGrid(GridView* grid);

protected:
    GridView* grid_;
    engine::Vector<engine::Node*> items_;
};
