/*
 * Keeps object pointers in a standard vector, with one reference owned per slot, so an object
 * listed twice is retained twice. Null is refused on every way in, which lets the removal and copy
 * code call through each item unchecked. Removals take the pointer out of the list before
 * releasing it, because the release may destroy the object and run code that looks at this list.
 * Accessors lend pointers without retaining them.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

/// An ordered list of reference-counted objects that retains what it holds and releases it on removal.
template <typename T>
class Vector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(std::initializer_list<T> items) {
        for (T item : items) pushBack(item);
    }
    Vector(const Vector& other) : items_(other.items_) { retainAll(); }
    // The references travel with the pointers, so no count changes; clearing the source makes sure
    // it has nothing left to release.
    Vector(Vector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other) {
        if (this != &other) {
            // The copy retains the new items before the old ones are released, so objects present
            // in both lists survive.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            // The items held so far must be released first, as the move below overwrites the slots
            // without touching any count.
            clear();
            items_ = std::move(other.items_);
            other.items_.clear();
        }
        return *this;
    }

    void swap(Vector& other) noexcept { items_.swap(other.items_); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void reserve(std::size_t n) { items_.reserve(n); }

    T at(std::size_t index) const { return items_.at(index); }
    // Unchecked, unlike at(), which throws std::out_of_range; front() and back() likewise need a
    // non-empty list.
    T operator[](std::size_t index) const { return items_[index]; }
    T front() const { return items_.front(); }
    T back() const { return items_.back(); }

    bool contains(T item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    /// Index of the first occurrence, or -1.
    long indexOf(T item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }

    void pushBack(T item) {
        if (!item) return;
        item->retain();
        items_.push_back(item);
    }
    void insert(std::size_t index, T item) {
        if (!item) return;
        item->retain();
        // An index past the end is clamped to the size, so inserting at 10 into a list of 3
        // appends at position 3.
        items_.insert(items_.begin() + static_cast<long>(std::min(index, items_.size())), item);
    }
    void popBack() {
        if (items_.empty()) return;
        T last = items_.back();
        items_.pop_back();
        last->release();
    }
    /// Removes the first occurrence (or every one); releases what it removes.
    void eraseObject(T item, bool removeAll = false) {
        for (auto it = items_.begin(); it != items_.end();) {
            if (*it == item) {
                T found = *it;
                // Erasing returns the position of the next item, so the loop steps forward only
                // when nothing was removed. Removing every a from [a, b, a] leaves [b] and
                // releases a twice.
                it = items_.erase(it);
                found->release();
                if (!removeAll) return;
            } else {
                ++it;
            }
        }
    }
    void erase(std::size_t index) {
        if (index >= items_.size()) return;
        T found = items_[index];
        items_.erase(items_.begin() + static_cast<long>(index));
        found->release();
    }
    void replace(std::size_t index, T item) {
        if (index >= items_.size() || !item) return;
        // Retained first so that replacing an item with itself cannot drop its last reference.
        item->retain();
        T old = items_[index];
        items_[index] = item;
        old->release();
    }
    void clear() {
        // Releases run over a local list while the member is already empty, so an object that
        // changes this list as it dies does not invalidate the loop.
        std::vector<T> old;
        old.swap(items_);
        for (T item : old) item->release();
    }

    // These expose the slots themselves: reordering through them is fine, but assigning a
    // different pointer bypasses the counting.
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    const std::vector<T>& data() const { return items_; }

private:
    void retainAll() {
        for (T item : items_) item->retain();
    }

    std::vector<T> items_;
};

} // namespace engine
