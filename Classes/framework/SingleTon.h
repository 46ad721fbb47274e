#pragma once

/// Base of the game's function-local singletons: `SingleTon<T>::getInstance()` gives the one T, built on
/// first use and destroyed at normal process exit. Game code never deletes it.
template <typename T>
class SingleTon {
public:
    virtual ~SingleTon() = default;

    static T* getInstance() {
        static T instance;
        return &instance;
    }
};
