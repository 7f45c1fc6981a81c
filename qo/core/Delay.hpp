#pragma once

#include "qo/core/Task.hpp"

#include <coroutine>

namespace qo::core {

/// `co_await Delay(seconds)` waits on the engine's scheduler. Zero does not suspend; a negative time is
/// reported and ends with the next frame. Destroying a delay that is waiting cancels its timer.
class Delay {
public:
    explicit Delay(float seconds);
    Delay(const Delay&) = delete;
    Delay& operator=(const Delay&) = delete;
    ~Delay();

    bool await_ready() const noexcept { return seconds_ == 0 || fired_; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const noexcept {}

private:
    float seconds_;
    bool fired_ = false;
};

/// A delay as a task, to race or join with others.
inline Task<> wait(float seconds) {
    co_await Delay(seconds);
}

} // namespace qo::core
