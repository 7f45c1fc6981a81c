#include "platform/stage/ui/ScrollMotion.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stage {
namespace {

// Seconds in which a speed falls to about a third.
constexpr float FingerMemory = 0.04f;
constexpr float CoastTime = 0.35f;
constexpr float SpringTime = 0.07f;

// Points a second.
constexpr float RestingSpeed = 4;
constexpr float RushingSpeed = 60;
constexpr float TopSpeed = 2000;

constexpr float RestingDistance = 0.1f;
constexpr float GiveBeyondEnds = 0.4f;

} // namespace

void ScrollMotion::setRange(float range) {
    range_ = std::max(range, 0.0f);
    offset_ -= overshoot();
}

void ScrollMotion::jumpTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, range_);
    velocity_ = 0;
}

bool ScrollMotion::isRushing() const {
    return !held_ && std::abs(velocity_) > RushingSpeed;
}

void ScrollMotion::grab() {
    held_ = true;
    velocity_ = 0;
    draggedThisFrame_ = 0;
}

void ScrollMotion::drag(float distance) {
    const float before = offset_;
    // Beyond an end the list lags behind the finger: first find where it would be if it did not.
    offset_ += overshoot() * (1 / GiveBeyondEnds - 1) + distance;
    offset_ -= overshoot() * (bounces_ ? 1 - GiveBeyondEnds : 1);
    draggedThisFrame_ += offset_ - before;
}

void ScrollMotion::letGo() {
    held_ = false;
    velocity_ = std::clamp(velocity_, -TopSpeed, TopSpeed);
}

void ScrollMotion::advance(float seconds) {
    if (seconds <= 0) {
        return;
    }
    if (held_) {
        const float fingerVelocity = std::exchange(draggedThisFrame_, 0.0f) / seconds;
        velocity_ = std::lerp(fingerVelocity, velocity_, std::exp(-seconds / FingerMemory));
        return;
    }
    if (overshoot() == 0) {
        coast(seconds);
    } else {
        springBack(seconds);
    }
    const bool atRest = std::abs(velocity_) < RestingSpeed && std::abs(overshoot()) < RestingDistance;
    if (atRest || (!bounces_ && overshoot() != 0)) {
        jumpTo(offset_);
    }
}

float ScrollMotion::overshoot() const {
    return offset_ - std::clamp(offset_, 0.0f, range_);
}

void ScrollMotion::coast(float seconds) {
    const float decay = std::exp(-seconds / CoastTime);
    offset_ += velocity_ * CoastTime * (1 - decay);
    velocity_ *= decay;
}

// A critically damped spring, solved exactly so that a long frame cannot make it swing.
void ScrollMotion::springBack(float seconds) {
    const float stretch = overshoot();
    const float drift = velocity_ + stretch / SpringTime;
    const float decay = std::exp(-seconds / SpringTime);
    offset_ += (stretch + drift * seconds) * decay - stretch;
    velocity_ = (velocity_ - drift * seconds / SpringTime) * decay;
}

} // namespace stage
