/*
 * Bit operations on 64-bit words, enough to count the set bits of a mask and walk them from the
 * lowest up.
 */
#pragma once

#include <bit>
#include <cstdint>

namespace engine {

constexpr unsigned bitPopCount(std::uint64_t bits) {
    return static_cast<unsigned>(std::popcount(bits));
}

/// 63 when no bit is set.
constexpr unsigned lowestBitIndex(std::uint64_t bits) {
    return static_cast<unsigned>(std::countr_zero(bits | std::uint64_t{1} << 63));
}

// Zero stays zero; 0b1100 gives 0b1000.
constexpr std::uint64_t withoutLowestBit(std::uint64_t bits) {
    return bits & (bits - 1);
}

// Zero gives zero; 0b1100 gives 0b0100.
constexpr std::uint64_t lowestBit(std::uint64_t bits) {
    return bits & -bits;
}

} // namespace engine
