/*
 * Each cap starts a detached timer, which touches the capper's fields afterwards only if it still
 * exists.
 */
#include "qo/ads/Capper.hpp"

#include "qo/core/Delay.hpp"
#include "qo/core/NoAwait.hpp"

namespace qo::ads {

void Capper::cap() {
    capped_ = true;
    core::noAwait(uncapLater());
}

core::Task<> Capper::uncapLater() {
    const auto alive = lifetime_.watch();
    co_await core::Delay(seconds_);
    if (alive) {
        capped_ = false;
    }
}

} // namespace qo::ads
