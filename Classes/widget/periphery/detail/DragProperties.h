#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "widget/periphery/detail/DragSupport.h"

namespace periphery {

/// The properties the two draggable sprites share with their owners.
class DragProperties {
public:
    /// The point of the picture (fractions of its content size) kept under the finger; (-1, -1): none.
    virtual const engine::Vec2& getDragPoint() const { return dragPoint_; }
    virtual void setDragPoint(const engine::Vec2& point) { dragPoint_ = point; }
    /// Moves of a claimed touch drag the picture.
    virtual bool getDragAble() const { return dragAble_; }
    virtual void setDragAble(bool able) { dragAble_ = able; }
    /// Free text for the owner.
    virtual const std::string& getData() const { return data_; }
    virtual void setData(const std::string& data) { data_ = data; }
    /// Touches are handled at all.
    virtual bool getEventAble() const { return eventAble_; }
    virtual void setEventAble(bool able) { eventAble_ = able; }
    /// Moves inside a response rect between two response events.
    virtual int getResponsCount() const { return responsCount_; }
    virtual void setResponsCount(int count) { responsCount_ = count; }
    /// The point of the picture (fractions of its content size) tested against the response rects.
    virtual const engine::Vec2& getResponsePoint() const { return responsePoint_; }
    virtual void setResponsePoint(const engine::Vec2& point) { responsePoint_ = point; }

protected:
    virtual ~DragProperties() = default;

    engine::Vec2 dragPoint_ = kNoDragPoint;
    bool dragAble_ = true;
    std::string data_;
    bool eventAble_ = true;
    int responsCount_ = 0;
    engine::Vec2 responsePoint_;
};

} // namespace periphery
