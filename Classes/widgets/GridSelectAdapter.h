#pragma once

#include <map>
#include <string>

#include "widgets/Adapter.h"

/// An adapter whose item set on show is named by a type, with a selection frame (child tag 10) on the
/// chosen item and one remembered choice per type for as long as the adapter lives.
class GridSelectAdapter : public Adapter {
public:
    /// Child tag of the selection frame on an item.
    static constexpr int kChooseTag = 10;

    /// An adapter on `grid` (which then owns it), autoreleased. An empty `choosePicture` means no frame.
    static GridSelectAdapter* create(GridView* grid, const std::string& lockPicture, const std::string& choosePicture);

    /// Makes `type` current and shows `nodes`; a type seen for the first time remembers item 1. The frame
    /// shows after `defaultChoose`.
    void setData(const engine::Vector<engine::Node*>& nodes, const std::string& type);
    /// Shows the frame on item `index` (1-based) alone and remembers it for the current type; an index
    /// outside the items hides every frame. Nothing without a frame picture.
    void setChoose(long index);
    /// Shows the frame on the item remembered for the current type, if any.
    void defaultChoose();
    std::string getType() const { return type_; }
    /// The remembered choice of `type`, 0 when there is none.
    long getChoice(const std::string& type) const;
    const std::string& getLockPicture() const { return lockPicture_; }

    void itemDown(engine::Node* node) override;
    void itemUp(engine::Node* node) override;
    void itemCancel(engine::Node* node) override;
    /// Adds the hidden frame at the item's centre, once.
    void itemView(engine::Node* node, long index) override;
    void itemRefresh(engine::Node* node, long index) override;

protected:
    GridSelectAdapter(GridView* grid, const std::string& lockPicture, const std::string& choosePicture);

    /// Shows the frame on item `index` alone.
    void showFrameOn(long index);

    std::string choosePicture_;
    std::string lockPicture_;
    std::string type_;
    std::map<std::string, long> choices_;
};
