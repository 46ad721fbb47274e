#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "widgets/periphery/detail/DragSupport.h"

namespace periphery {

/// The drag properties the draggable widgets share with their owners.
class DragProperties {
public:
    /// The point of the widget (fractions of its content size) kept under the finger; (-1, -1): none,
    /// the widget follows the touch's movement.
    virtual const engine::Vec2& getDragPoint() const { return dragPoint_; }
    virtual void setDragPoint(const engine::Vec2& point) { dragPoint_ = point; }
    /// Moves of a claimed touch drag the widget.
    virtual bool getDragAble() const { return dragAble_; }
    virtual void setDragAble(bool able) { dragAble_ = able; }
    /// Free text for the owner.
    virtual const std::string& getData() const { return data_; }
    virtual void setData(const std::string& data) { data_ = data; }

protected:
    explicit DragProperties(bool dragAble) : dragAble_(dragAble) {}
    virtual ~DragProperties() = default;

    engine::Vec2 dragPoint_ = kNoDragPoint;
    bool dragAble_;
    std::string data_;
};

} // namespace periphery
