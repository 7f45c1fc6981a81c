#pragma once

#include "qo/core/Lifetime.hpp"
#include "qo/core/Task.hpp"

#include <functional>

namespace qo::ads {

/// Repeats an operation, after growing pauses, until it succeeds. Each pause has up to a second of jitter.
class Retrier {
public:
    using Operation = std::function<core::Task<bool>()>;

    Retrier(float initialDelay, float multiplier, float maxDelay)
        : initialDelay_(initialDelay), multiplier_(multiplier), maxDelay_(maxDelay) {}

    /// Begins with a pause. Ends at once if an earlier call is still at work.
    core::Task<> process(Operation operation);

    /// Takes effect when the current pause ends.
    void stop() { stopped_ = processing_; }

private:
    float initialDelay_;
    float multiplier_;
    float maxDelay_;
    bool processing_ = false;
    bool stopped_ = false;
    core::Lifetime lifetime_;
};

} // namespace qo::ads
