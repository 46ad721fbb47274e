/*
 * Counts owners by hand: the release that brings the count to zero deletes the object, while
 * autorelease registers it with the current pool.
 */
#include "engine/core/Ref.h"

#include "engine/core/Assert.h"
#include "engine/core/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ENGINE_ASSERT(referenceCount_ > 0, "retain of a destroyed object");
    ++referenceCount_;
}

void Ref::release() {
    ENGINE_ASSERT(referenceCount_ > 0, "release of a destroyed object");
    // No member may be touched after this line.
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current()->addObject(this);
    return this;
}

} // namespace engine
