/*
 * Creates arrays that are already autoreleased, so a caller keeping one must retain it.
 */
#include "engine/core/RefArray.h"

namespace engine {

RefArray* RefArray::create() {
    auto* array = new RefArray();
    array->autorelease();
    return array;
}

} // namespace engine
