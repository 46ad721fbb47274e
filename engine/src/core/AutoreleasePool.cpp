#include "engine/core/AutoreleasePool.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {
namespace {

std::vector<AutoreleasePool*>& poolStack() {
    static std::vector<AutoreleasePool*> stack;
    return stack;
}

} // namespace

AutoreleasePool::AutoreleasePool() { poolStack().push_back(this); }

AutoreleasePool::~AutoreleasePool() {
    clear();
    auto& stack = poolStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::clear() {
    // A release may destroy objects whose destructors autorelease others; those land in a fresh list.
    std::vector<Ref*> draining;
    draining.swap(objects_);
    draining_ = true;
    for (Ref* object : draining) object->release();
    draining_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

AutoreleasePool* AutoreleasePool::current() {
    auto& stack = poolStack();
    if (stack.empty()) {
        // The default pool lives for the whole run; it registers itself on construction.
        static AutoreleasePool* defaultPool = new AutoreleasePool();
        (void)defaultPool;
    }
    return stack.back();
}

} // namespace engine
