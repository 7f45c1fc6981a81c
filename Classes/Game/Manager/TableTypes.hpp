#pragma once

#include "rules/poker/PokerDataStatistical.hpp"
#include "rules/poker/PokerOperation.hpp"

namespace dizazavaz {

using engine::poker::ChipType;
using engine::poker::HandSize;
using engine::poker::LastTurn;
using engine::poker::PokerOperation;
using engine::poker::SeatCount;

using PokerCardsType = engine::poker::PokerType;

inline constexpr unsigned UserSeat = 0;

/// Stands for "nobody has raised in this turn" and for "no winner yet".
inline constexpr unsigned NoSeat = 10;

inline constexpr unsigned TutorialSeats = 2;
inline constexpr int AvatarCount = 6;

/// 0 is the two hole cards; 1 to `LastTurn` are one more card each, followed by betting.
using PokerTurn = unsigned;

/// How many cards a playing seat holds once that turn is dealt.
constexpr unsigned cardsAfter(PokerTurn turn) {
    return turn + 2;
}

/// How the table starts.
enum class PokerGameMode { Resume, NewGame, Tutorial };

/// The codes are stored with a saved hand.
enum class PokerGameStatus {
    Over,
    Playing, ///< From the choice of the hole card through every betting turn.
    Dealing, ///< Until the user's hole cards are lifted for the choice.
    NoTable,
};

constexpr bool isRunning(PokerGameStatus status) {
    return status == PokerGameStatus::Playing || status == PokerGameStatus::Dealing;
}

/// The number under which an operation is recorded, stored and given to a button as its tag.
constexpr int codeOf(PokerOperation operation) {
    return static_cast<int>(operation);
}

} // namespace dizazavaz
