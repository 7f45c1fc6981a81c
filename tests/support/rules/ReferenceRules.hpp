#pragma once

#include "rules/poker/PokerDataStatistical.hpp"

/// The rules and the statistics taken one card and one comparison at a time. It shares no logic with
/// `rules/poker`, which must give the same answers.
namespace support::reference {

using engine::core::CardCollection;
using engine::poker::Comparison;
using engine::poker::PokerDataStatistical;
using engine::poker::PokerType;
using Hands = std::vector<CardCollection>;

struct Classified {
    PokerType type;
    CardCollection best;
};

Classified classify(CardCollection cards);
Comparison compareHands(CardCollection a, CardCollection b);
Hands completions(CardCollection pool, CardCollection hand);
Comparison hypothesis(const Hands& a, const Hands& b);

bool canMakeStraight(const PokerDataStatistical& stat, unsigned seat, bool openOnly);
bool canMakeFlush(const PokerDataStatistical& stat, unsigned seat, bool openOnly);

/// Works out the pool and the three comparisons from the cards, seats, level and turn.
PokerDataStatistical withStatistics(PokerDataStatistical stat);

} // namespace support::reference
