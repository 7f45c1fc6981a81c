#pragma once

#include "rules/core/CardCollection.hpp"

namespace engine::poker {

/// Each rank owns four bits of a card mask, so one word answers a question for all ranks at once.
/// A set of ranks is a mask with only the first of each rank's bits in use.
using RankSet = std::uint64_t;

inline constexpr unsigned BitsPerRank = core::Card::SuitCount;
inline constexpr RankSet EveryRank = 0x1'1111'1111'1111;
inline constexpr RankSet SevenToAce = 0x1'1111'1110'0000;

/// The number of cards of each rank, in that rank's four bits.
constexpr std::uint64_t countByRank(core::CardCollection cards) {
    const std::uint64_t mask = cards.getMask();
    const std::uint64_t byColour = mask - (mask >> 1 & EveryRank * 0b0101);
    return (byColour & EveryRank * 0b0011) + (byColour >> 2 & EveryRank * 0b0011);
}

/// The ranks from seven up of which the set holds that many cards or more.
constexpr RankSet ranksWithAtLeast(core::CardCollection cards, unsigned count) {
    // Adding 8 - count reaches a rank's top bit exactly when it has enough cards.
    return count > core::Card::SuitCount ? 0
                                         : (countByRank(cards) + EveryRank * (8 - count)) >> 3 & SevenToAce;
}

constexpr RankSet ranksInSuit(core::CardCollection cards, unsigned suit) {
    return cards.getMask() >> suit & EveryRank;
}

constexpr unsigned countRanks(RankSet ranks) {
    // The product sums all groups of four bits into the topmost one.
    return static_cast<unsigned>(ranks * 0x1111'1111'1111'1111 >> 60);
}

/// The ranks at which a run of that many consecutive ranks of the set begins.
constexpr RankSet runStarts(RankSet ranks, unsigned length) {
    for (; length > 1; --length) {
        ranks &= ranks >> BitsPerRank;
    }
    return ranks;
}

constexpr core::CardCollection cardsOfRanks(core::CardCollection cards, RankSet ranks) {
    return cards & core::CardCollection(ranks * 0b1111);
}

constexpr core::CardCollection cardsOfSuit(core::CardCollection cards, unsigned suit) {
    return cards & core::CardCollection(EveryRank << suit);
}

} // namespace engine::poker
