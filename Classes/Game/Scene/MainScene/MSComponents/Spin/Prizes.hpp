#pragma once

#include <array>
#include <cstddef>

namespace dizazavaz {

struct Prize {
    int value;
    int weight; ///< Its chance, in per cent.
};

inline constexpr std::size_t PrizeCount = 14;
inline constexpr int JackpotFactor = 10;

/// In the order of the strip's cells, from the bottom.
using PrizeList = std::array<Prize, PrizeCount>;

PrizeList prizeList(bool jackpot);

/// Draws an index by weight.
std::size_t getRandomPrizeId(const PrizeList& prizes);

/// The size at which a number of so many digits fits a cell.
constexpr float getFontSizeBySize(std::size_t digits) {
    return digits < 7 ? 6 : digits == 7 ? 5.5f : digits == 8 ? 5 : 4.5f;
}

} // namespace dizazavaz
