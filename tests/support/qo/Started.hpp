#pragma once

#include "qo/core/NoAwait.hpp"
#include "qo/core/Outcome.hpp"

#include <memory>
#include <stdexcept>

namespace support {

/// Starts a task and lets a test watch for its end: `Started shown(ad->show());`.
template <class T>
class Started {
public:
    explicit Started(qo::core::Task<T> task) { qo::core::noAwait(watch(std::move(task), outcome_)); }

    bool done() const { return outcome_->isKnown(); }

    /// The task's value, or its exception. Throws `std::logic_error` if it has not ended.
    T get() const {
        if (!done()) {
            throw std::logic_error("The task has not ended");
        }
        return Outcome(*outcome_).take();
    }

private:
    using Outcome = qo::core::detail::Outcome<T>;

    static qo::core::Task<> watch(qo::core::Task<T> task, std::shared_ptr<Outcome> outcome) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                outcome->succeed();
            } else {
                outcome->succeed(co_await task);
            }
        } catch (...) {
            outcome->fail(std::current_exception());
        }
    }

    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

} // namespace support
