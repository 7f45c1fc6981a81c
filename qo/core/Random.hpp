#pragma once

namespace qo::core {

/// The library's own random numbers, seeded by the system. Engine thread only.
class Random {
public:
    Random() = delete;

    /// Uniform in [from, to).
    static float range(float from, float to);
};

} // namespace qo::core
