#pragma once

#include "Classes/Game/Manager/TableTypes.hpp"

namespace dizazavaz {

/// How far a hand has come.
struct HandState {
    PokerTurn turn = 0;
    unsigned firstPlayerIdDistributeCard = 0; ///< Where the dealing animation starts.
    unsigned firstPlayerIdBet = 0;
    unsigned countCircle = 0;     ///< Betting circles left in the turn.
    unsigned countOpen = 0;       ///< Seats that have shown a hole card; 0 again from turn 1.
    unsigned cardLocalZOrder = 0; ///< For the cards of the next deal.
    unsigned winnerCurrentGame = NoSeat;
    unsigned winnerLastGame = 0;
    PokerGameStatus gameStatus = PokerGameStatus::Dealing;
    unsigned lastPlayerIdBet = NoSeat; ///< Who raised last in this turn.
    unsigned currentPlayerId = 0;
    unsigned countPlayerFollow = 0; ///< Answers that are still due before the turn's betting is over.

    bool operator==(const HandState&) const = default;
};

} // namespace dizazavaz
