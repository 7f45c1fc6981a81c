/*
 * Installs handlers that only set a process-wide flag, polled through `received`, and puts the
 * previous ones back at the end.
 */
#include "platform/stage/app/StopSignals.hpp"

#include <atomic>

namespace stage {
namespace {

std::atomic<bool> stopAsked = false;
// A signal handler must not wait for a lock that the interrupted thread may hold.
static_assert(decltype(stopAsked)::is_always_lock_free);

} // namespace

StopSignals::StopSignals() {
    stopAsked = false;
    struct sigaction action{};
    action.sa_handler = [](int) { stopAsked = true; };
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Numbers.size(); ++i) {
        sigaction(Numbers[i], &action, &previous_[i]);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < Numbers.size(); ++i) {
        sigaction(Numbers[i], &previous_[i], nullptr);
    }
}

bool StopSignals::received() const {
    return stopAsked;
}

} // namespace stage
