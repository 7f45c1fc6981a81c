/*
 * Runs the retry loop as one coroutine, with `processing_` keeping a second one out.
 */
#include "qo/ads/Retrier.hpp"

#include "qo/core/Delay.hpp"
#include "qo/core/Random.hpp"
#include "qo/core/ScopeGuard.hpp"

#include <algorithm>

namespace qo::ads {

core::Task<> Retrier::process(Operation operation) {
    if (std::exchange(processing_, true)) {
        co_return;
    }
    const auto alive = lifetime_.watch();
    const core::ScopeGuard becomeIdle([this, alive] {
        if (alive) {
            // Resetting `stopped_` as well keeps an old stop from ending the next run.
            processing_ = stopped_ = false;
        }
    });
    // With 1, 2 and 64 as settings, the pauses before jitter are 1, 2, 4 and so on up to 64, and
    // then stay at 64.
    for (float delay = initialDelay_;; delay = std::min(delay * multiplier_, maxDelay_)) {
        co_await core::Delay(delay + core::Random::range(0, 1));
        // `alive` is tested first, since the members may be gone after the pause.
        if (!alive || stopped_) {
            co_return;
        }
        if (co_await operation() || !alive) {
            co_return;
        }
    }
}

} // namespace qo::ads
