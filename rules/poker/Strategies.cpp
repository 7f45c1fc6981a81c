#include "rules/poker/Strategies.hpp"

#include <bit>
#include <random>

namespace engine::poker {
namespace {

std::size_t drawBelow(std::mt19937& twister, std::size_t count) {
    const std::size_t bits = std::bit_ceil(count) - 1;
    std::size_t value = 0;
    do {
        value = twister() & bits;
    } while (value >= count);
    return value;
}

} // namespace

// Not std::shuffle, whose orders differ from one standard library to the next.
void reorderOperations(std::vector<int>& operations) {
    std::mt19937 twister(std::mt19937::default_seed);
    for (std::size_t at = 0; at + 1 < operations.size(); ++at) {
        std::swap(operations[at], operations[at + drawBelow(twister, operations.size() - at)]);
    }
}

} // namespace engine::poker
