#include "platform/stage/action/Tween.hpp"

#include <algorithm>

namespace stage {
namespace {

/// Frame lengths are floats, so their sum can fall a hair short of the duration.
constexpr float Tolerance = 1e-5f;

} // namespace

void Tween::start(Node& target) {
    elapsed_ = 0;
    begin(target);
}

bool Tween::advance(Node& target, TimeSlice& slice) {
    elapsed_ += slice.seconds;
    const bool ended = elapsed_ >= duration_ - Tolerance;
    slice.seconds = std::clamp(elapsed_ - duration_, 0.0f, slice.seconds);
    apply(target, ended ? 1 : easing_(elapsed_ / duration_));
    return ended;
}

} // namespace stage
