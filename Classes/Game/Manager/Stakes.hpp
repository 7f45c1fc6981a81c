#pragma once

#include "Classes/Game/Manager/TableTypes.hpp"

#include <array>

namespace dizazavaz {

inline constexpr int TournamentCount = 5;
inline constexpr int StakesPerTournament = 3;
inline constexpr int StakeCount = TournamentCount * StakesPerTournament;

constexpr ChipType getChipBetByIndex(int index) {
    // clang-format off
    constexpr std::array<ChipType, StakeCount> Stakes{
                    1,             10,             100,
                1'000,         10'000,          50'000,
              100'000,        200'000,         500'000,
            1'000'000,     10'000'000,     100'000'000,
        1'000'000'000, 10'000'000'000, 100'000'000'000,
    };
    // clang-format on
    return Stakes.at(static_cast<std::size_t>(index));
}

/// The index of the highest stake that the chips cover, and 0 when they cover none.
constexpr int getButtonIndexMaximum(ChipType chips) {
    int index = StakeCount - 1;
    while (index > 0 && chips < getChipBetByIndex(index)) {
        --index;
    }
    return index;
}

} // namespace dizazavaz
