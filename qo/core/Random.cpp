#include "qo/core/Random.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace qo::core {

float Random::range(float from, float to) {
    static std::mt19937 engine(std::random_device("/dev/urandom")());
    // Rounding can carry the distribution's result up to `to` itself.
    return std::min(std::uniform_real_distribution(from, to)(engine), std::nextafter(to, from));
}

} // namespace qo::core
