/*
 * A smart pointer over the intrusive count kept in the object itself. Construction from a raw
 * pointer and copying retain, moving hands the reference over with the count unchanged, and
 * destruction releases. Copy, raw-pointer and null assignment, as well as reset, all go through
 * one helper that fixes the order of retain and release.
 */
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

/// Holds one reference to a reference-counted object for as long as the holder lives.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) { retainObject(); }
    RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
    // The source must be nulled, or both holders would release the same single reference.
    RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    template <typename U>
    RefPtr(const RefPtr<U>& other) : object_(other.get()) { retainObject(); }
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) { return assign(other.object_); }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releaseObject();
            object_ = other.object_;
            other.object_ = nullptr;
        }
        return *this;
    }
    RefPtr& operator=(T* object) { return assign(object); }
    RefPtr& operator=(std::nullptr_t) { return assign(nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // The converted pointer is borrowed: it stays valid only while some holder keeps its
    // reference.
    operator T*() const { return object_; }

    void reset() { assign(nullptr); }

private:
    RefPtr& assign(T* object) {
        if (object != object_) {
            T* old = object_;
            // The new object is stored and retained before the old one is released, since the old
            // one may own the last other reference to it, as when a holder moves from a parent to
            // its child.
            object_ = object;
            retainObject();
            if (old) old->release();
        }
        return *this;
    }
    void retainObject() {
        if (object_) object_->retain();
    }
    void releaseObject() {
        if (object_) object_->release();
        object_ = nullptr;
    }

    T* object_ = nullptr;
};

/// Takes over a reference the caller already owns (for example from `new`), without retaining again.
template <typename T>
RefPtr<T> adoptRef(T* object) {
    // The holder adds its own reference and the caller's is then dropped: a fresh object goes from
    // 1 to 2 and back to 1.
    RefPtr<T> holder(object);
    if (object) object->release();
    return holder;
}

} // namespace engine
