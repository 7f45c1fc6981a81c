#pragma once

#include "rules/core/CardLiterals.hpp"

#include <array>

namespace engine::poker {

inline constexpr unsigned SeatCount = 5;

/// The turn whose card is dealt face down. Turn 0 is the two hole cards.
inline constexpr unsigned LastTurn = 3;

/// Seven to ace in four suits, without the ten of hearts.
inline constexpr core::CardCollection Deck = core::parseCards("7s 8s 9s Ts Js Qs Ks As "
                                                              "7c 8c 9c Tc Jc Qc Kc Ac "
                                                              "7d 8d 9d Td Jd Qd Kd Ad "
                                                              "7h 8h 9h Jh Qh Kh Ah");

struct PokerPlayerCards {
    /// The card dealt last, or a placeholder that the seat need not hold.
    core::Card lastCard;
    core::CardCollection openCards;
    core::CardCollection closeCards;
    /// Only carried along with a saved hand.
    std::uint32_t typeOpen = 0;
    bool playing = false;

    constexpr core::CardCollection getCards(bool withClose) const {
        return withClose ? openCards | closeCards : openCards;
    }

    bool operator==(const PokerPlayerCards&) const = default;
};

/// Where every card of a hand lies. Seat 0 is the user.
struct PokerMetaData {
    core::CardCollection residualCards;
    std::array<PokerPlayerCards, SeatCount> seats;

    /// A full deck, and every seat playing with no cards.
    constexpr void reset() {
        residualCards = Deck;
        seats.fill({.lastCard = core::parseCard("2h"), .playing = true});
    }

    bool operator==(const PokerMetaData&) const = default;
};

} // namespace engine::poker
