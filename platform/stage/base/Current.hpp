#pragma once

#include <cassert>

namespace stage {

/// Makes the one living `T` reachable as `T::current()`. The engine owns one of each such part; a test that
/// needs only one of them simply constructs it. Engine thread only.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& current() {
        assert(instance_ != nullptr);
        return *static_cast<T*>(instance_);
    }

    /// For destructors, which may run after the engine has gone.
    static T* currentIfAny() { return static_cast<T*>(instance_); }

private:
    friend T;

    Current() {
        assert(instance_ == nullptr);
        instance_ = this;
    }

    ~Current() { instance_ = nullptr; }

    static inline Current* instance_ = nullptr;
};

} // namespace stage
