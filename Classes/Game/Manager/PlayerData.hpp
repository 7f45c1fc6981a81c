#pragma once

#include "Classes/Game/Manager/TableTypes.hpp"

#include <array>
#include <string>
#include <vector>

namespace dizazavaz {

/// One seat.
struct PlayerData {
    ChipType chip = 0;
    ChipType chipBetted = 0;  ///< Put into the pot in this hand.
    ChipType chipLastBet = 0; ///< Moved by the seat's last bet of this turn.
    ChipType chipLost = 0;    ///< Lost in the hand that was just settled.

    /// An `AILevel`. The user's is the level that the computer players assume.
    unsigned type = 0;

    /// The seat's `PokerOperation` codes of this hand.
    std::vector<int> historyOperation;

    int avatar = 0;
    std::string name;

    /// Set while the user is all in: chips that arrive later, such as a gift, stay out of this hand.
    bool done = false;

    bool canBet() const { return chip != 0 && !done; }

    bool operator==(const PlayerData&) const = default;
};

/// The seats and what lies between them.
struct PlayerMetaData {
    std::array<PlayerData, SeatCount> seats;
    ChipType chipBet = 1;     ///< The stake, which is never 0.
    ChipType chipTotal = 0;   ///< The pot.
    ChipType chipBetting = 0; ///< The largest single bet of the turn.

    /// The `PokerOperation` codes of this turn, without the folds.
    std::vector<int> prevOperation;

    void newGameReset();
    void newTurnReset();

    bool operator==(const PlayerMetaData&) const = default;
};

/// A new computer player with 200 to 1000 stakes. The stake must not be 0.
PlayerData spRandomPlayerData(ChipType stake);

} // namespace dizazavaz
