#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

/// A small reference-counted list of reference-counted objects, for lists handed around as one object.
class RefArray : public Ref {
public:
    /// An empty, autoreleased array.
    static RefArray* create();

    void addObject(Ref* object) { items_.pushBack(object); }
    void removeObject(Ref* object) { items_.eraseObject(object); }
    void removeAllObjects() { items_.clear(); }
    /// The object at `index`, or null when out of range.
    Ref* getObjectAtIndex(std::size_t index) const { return index < items_.size() ? items_.at(index) : nullptr; }
    std::size_t count() const { return items_.size(); }
    bool containsObject(Ref* object) const { return items_.contains(object); }

    const Vector<Ref*>& items() const { return items_; }

private:
    RefArray() = default;
    Vector<Ref*> items_;
};

} // namespace engine
