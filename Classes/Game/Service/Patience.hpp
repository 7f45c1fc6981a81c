#pragma once

#include "qo/core/Delay.hpp"
#include "qo/core/When.hpp"

namespace dizazavaz {
namespace detail {

template <class T>
qo::core::Task<> discardResult(qo::core::Task<T> task) {
    co_await task;
}

} // namespace detail

/// Waits for the task of `start` only as long as a launch may be held up. It then goes on in the background.
template <class Start>
qo::core::Task<> waitBriefly(Start start) {
    constexpr float Patience = 0.5f;
    return qo::core::whenAny([] { return qo::core::wait(Patience); },
                             [start] { return detail::discardResult(start()); });
}

} // namespace dizazavaz
