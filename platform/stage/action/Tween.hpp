#pragma once

#include "platform/stage/action/Action.hpp"
#include "platform/stage/action/Easing.hpp"

namespace stage {

/// An action that spreads one change over a fixed time.
class Tween : public Action {
public:
    explicit Tween(float duration, Easing easing = {}) : duration_(duration), easing_(easing) {}

    float duration() const { return duration_; }

    void start(Node& target) final;
    bool advance(Node& target, TimeSlice& slice) final;

protected:
    /// Notes where the change starts from.
    virtual void begin(Node& /*target*/) {}

    /// `progress` ends at exactly 1, and may overshoot on the way.
    virtual void apply(Node& /*target*/, float /*progress*/) {}

private:
    float duration_;
    float elapsed_ = 0;
    Easing easing_;
};

} // namespace stage
