#pragma once

#include <memory>

namespace dizazavaz {

/// Releases every manager, newest first, so that the game can start afresh in the same process.
void releaseSingletons();

namespace detail {

/// Keeps `instance` until it is released. Nothing is destroyed as the process exits.
void keepSingleton(std::shared_ptr<void> instance);
void releaseSingleton(const void* instance);

} // namespace detail

/// The way to a manager, which is created on first use and then gets its `initialize`, if it has one.
/// `T` befriends this class and keeps its constructor private. Engine thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        if (instance_ == nullptr) {
            instance_ = new T;
            detail::keepSingleton({instance_, [](const T* gone) {
                                       delete gone;
                                       instance_ = nullptr;
                                   }});
            if constexpr (requires { instance_->initialize(); }) {
                instance_->initialize();
            }
        }
        return instance_;
    }

    /// Destroys the instance; the next `getInstance` creates another.
    static void release() { detail::releaseSingleton(instance_); }

private:
    friend T;

    Singleton() = default;
    ~Singleton() = default;

    static inline T* instance_ = nullptr;
};

} // namespace dizazavaz
