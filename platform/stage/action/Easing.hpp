#pragma once

#include <cmath>
#include <numbers>

namespace stage {

/// Maps the elapsed share of an action's time to the share of its change. The default is linear.
struct Easing {
    float (*curve)(float time, float parameter) = nullptr;
    float parameter = 0;

    /// Exact at both ends, whatever the curve.
    float operator()(float time) const {
        return curve != nullptr && time > 0 && time < 1 ? curve(time, parameter) : time;
    }
};

namespace ease {

/// A swing that starts at 1 and dies away as `time` goes from 0 to 1.
inline float ringing(float time, float period) {
    return std::exp2(-10 * time) * std::cos(2 * std::numbers::pi_v<float> * time / period);
}

constexpr Easing in(float rate) {
    return {[](float time, float power) { return std::pow(time, power); }, rate};
}

constexpr Easing out(float rate) {
    return in(1 / rate);
}

constexpr Easing elasticOut(float period) {
    return {[](float time, float length) { return 1 - ringing(time, length); }, period};
}

constexpr Easing elasticInOut(float period) {
    return {[](float time, float length) {
                const float swing = ringing(std::abs(2 * time - 1), length) / 2;
                return time < 0.5f ? swing : 1 - swing;
            },
            period};
}

} // namespace ease
} // namespace stage
