#include "qo/core/Delay.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/base/Scheduler.hpp"

#include <cstdint>

namespace qo::core {
namespace {

/// An address is not enough: a new delay can take that of the one whose timer is still firing.
std::string freshTimerKey() {
    static std::uint64_t count = 0;
    return "await_suspend" + std::to_string(count++);
}

} // namespace

Delay::Delay(float seconds) : seconds_(seconds) {
    stage::check(seconds >= 0);
}

Delay::~Delay() {
    auto* const scheduler = stage::Scheduler::currentIfAny();
    if (scheduler != nullptr && !timerKey_.empty() && !fired_) {
        scheduler->cancel(this, timerKey_);
    }
}

void Delay::await_suspend(std::coroutine_handle<> waiter) {
    timerKey_ = freshTimerKey();
    stage::Scheduler::current().schedule(this, timerKey_, stage::Timing::once(seconds_),
                                         [this, waiter](float) {
                                             fired_ = true;
                                             waiter.resume();
                                         });
}

} // namespace qo::core
