/*
 * Turns a one-shot timer on the engine's scheduler into a coroutine's wake-up. The timer is booked
 * under this object and a fixed key, and the destructor cancels it by the same pair.
 */
#include "qo/core/Delay.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/base/Scheduler.hpp"

namespace qo::core {
namespace {

constexpr auto TimerKey = "await_suspend";

} // namespace

Delay::Delay(float seconds) : seconds_(seconds) {
    stage::check(seconds >= 0);
}

Delay::~Delay() {
    auto* const scheduler = stage::Scheduler::currentIfAny();
    if (scheduler != nullptr && seconds_ != 0 && !fired_) {
        scheduler->cancel(this, TimerKey);
    }
}

void Delay::await_suspend(std::coroutine_handle<> waiter) {
    stage::Scheduler::current().schedule(this, TimerKey, stage::Timing::once(seconds_),
                                         [this, waiter](float) {
                                             // Set before resuming, since the waiter may destroy
                                             // this delay, whose destructor must then find nothing
                                             // to cancel.
                                             fired_ = true;
                                             waiter.resume();
                                         });
}

} // namespace qo::core
