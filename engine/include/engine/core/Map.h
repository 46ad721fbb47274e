/*
 * Wraps a hash map of object pointers so that each stored entry owns exactly one reference.
 * Inserting and copying retain, while erasing, overwriting, clearing and destruction release.
 * Lookups and iteration lend the pointer without retaining it, so a caller that keeps a value past
 * its removal must retain it.
 */
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// A map from keys to reference-counted objects that retains its values and releases them on removal.
template <typename K, typename V>
class Map {
public:
    using container = std::unordered_map<K, V>;
    using const_iterator = typename container::const_iterator;

    Map() = default;
    // Copying the table copies bare pointers, so each one needs its own retain to balance the
    // release in this copy's destructor.
    Map(const Map& other) : items_(other.items_) {
        for (auto& entry : items_) entry.second->retain();
    }
    Map& operator=(const Map& other) {
        if (this != &other) {
            Map copy(other);
            // After the swap the temporary holds the old entries and releases them as it goes out
            // of scope.
            items_.swap(copy.items_);
        }
        return *this;
    }
    ~Map() { clear(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    /// Stores `value` under `key`, releasing what was there.
    void insert(const K& key, V value) {
        if (!value) return;
        // Retaining before the old value is released keeps an object alive when it is stored again
        // under its own key: a count of 1 goes to 2 and back to 1.
        value->retain();
        auto it = items_.find(key);
        if (it != items_.end()) {
            V old = it->second;
            it->second = value;
            old->release();
        } else {
            items_.emplace(key, value);
        }
    }
    /// The value under `key`, or null.
    V at(const K& key) const {
        auto it = items_.find(key);
        return it == items_.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return items_.count(key) != 0; }
    void erase(const K& key) {
        auto it = items_.find(key);
        if (it == items_.end()) return;
        V old = it->second;
        items_.erase(it);
        old->release();
    }
    void clear() {
        container old;
        // The member is empty before the first release, so a destructor that reaches back into
        // this map cannot disturb the loop.
        old.swap(items_);
        for (auto& entry : old) entry.second->release();
    }
    std::vector<K> keys() const {
        std::vector<K> result;
        result.reserve(items_.size());
        for (auto& entry : items_) result.push_back(entry.first);
        return result;
    }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    container items_;
};

} // namespace engine
