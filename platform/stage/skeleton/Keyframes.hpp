#pragma once

#include <algorithm>
#include <vector>

namespace stage {

/// A value that changes over time. The first and the last key hold before and after their time.
template <class T>
struct Keyframes {
    struct Key {
        float time;
        T value;
        float (*ease)(float share); ///< Shapes the way to the next key.
    };

    std::vector<Key> keys; ///< In order of time.

    /// Leaves `value` alone when there are no keys.
    void sample(float time, T& value) const {
        if (keys.empty()) {
            return;
        }
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        const Key& key = next == keys.begin() ? *next : *(next - 1);
        value = key.value;
        if (next != keys.begin() && next != keys.end()) {
            value += (next->value - key.value) * key.ease((time - key.time) / (next->time - key.time));
        }
    }
};

} // namespace stage
