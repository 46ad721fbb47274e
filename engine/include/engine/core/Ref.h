#pragma once

namespace engine {

/// Base of every reference-counted engine object. A new object starts with one reference owned by its
/// creator; `create` functions hand that reference to the autorelease pool, which drops it after the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// Adds one reference.
    void retain();
    /// Drops one reference; the object is destroyed when the last one goes.
    void release();
    /// Hands one reference to the current autorelease pool, which releases it when it drains. Returns this.
    Ref* autorelease();

    unsigned int getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned int referenceCount_ = 1;
};

/// Releases `ref` if not null and sets it to null.
template <typename T>
inline void safeRelease(T*& ref) {
    if (ref) {
        ref->release();
        ref = nullptr;
    }
}

/// Retains `ref` if not null.
template <typename T>
inline void safeRetain(T* ref) {
    if (ref) ref->retain();
}

} // namespace engine
