#pragma once

#include "rules/poker/Comparison.hpp"
#include "rules/poker/PokerMetaData.hpp"

#include <vector>

namespace engine::poker {

using ChipType = std::uint64_t;

/// A damaged store can supply other values, which the strategies tolerate.
enum class AILevel : std::uint32_t { Newbie, Logic, Enterprise };

/// What a computer seat knows when it decides. In each comparison it is the left side.
struct PokerDataStatistical {
    unsigned playerId = 0;
    unsigned enemyId = 0;
    /// Hy: its possible hands against the opponent's. Equal also stands for "not looked at".
    Comparison hypothesis{};
    /// C: all its cards against the opponent's open ones.
    Comparison certainty{};
    /// Co: its open cards against the opponent's.
    Comparison certaintyOpen{};
    unsigned turn = 0;
    /// Betting circles left in the turn.
    unsigned countCircle = 0;
    AILevel level{};
    AILevel enemyLevel{};
    /// The table's stake.
    ChipType chipBet = 0;
    /// The largest single bet of the turn.
    ChipType chipBetting = 0;
    /// The cards from which hands may yet be completed.
    CardCollection residualCards;
    PokerMetaData metaData;
    /// The opponent's PokerOperation codes of this hand.
    std::vector<int> enemyHistory;

    CardCollection cardsOf(unsigned seat, bool withClose) const {
        return metaData.seats.at(seat).getCards(withClose);
    }
};

} // namespace engine::poker
