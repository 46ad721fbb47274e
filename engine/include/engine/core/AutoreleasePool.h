#pragma once

#include <vector>

namespace engine {

class Ref;

/// Holds one reference for each object handed to it and releases them all when drained.
/// Pools nest: the newest pool is the current one. The director drains the outermost pool after every frame.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    /// Releases every object handed in so far. Objects autoreleased while draining go into the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

    /// The newest pool; a default pool exists for the whole run.
    static AutoreleasePool* current();

private:
    std::vector<Ref*> objects_;
    bool draining_ = false;
};

} // namespace engine
