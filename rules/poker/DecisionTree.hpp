#pragma once

#include "rules/poker/PokerAIOutput.hpp"
#include "rules/poker/PokerDataStatistical.hpp"

namespace engine::poker {

/// The shape that the Logic and Enterprise levels share. A leaf is named after the three comparisons of
/// PokerDataStatistical that lead to it.
struct DecisionTree {
    using Leaf = void (*)(const PokerDataStatistical&, PokerAIOutput&);
    /// For a hypothesis that is won, lost, and neither.
    using Leaves = std::array<Leaf, 3>;

    /// For a hand that is still a high card in the second or last turn; it comes before all others.
    Leaf lowCard;
    Leaves cWinCoWin;
    Leaves cWinCoLose;
    Leaves cLose;

    PokerAIOutput decide(const PokerDataStatistical& stat) const;
};

/// A range of seconds. One of a single value takes no random draw.
struct ThinkTime {
    int shortest;
    int longest;

    int draw() const;
};

struct ThinkTimeByEnemy {
    ThinkTime newbie;
    ThinkTime logic;
    ThinkTime enterprise;
};

/// Sets the thinking time for the opponent's level. False, with nothing set, when that level is unknown.
bool thinkAboutEnemy(const PokerDataStatistical& stat, PokerAIOutput& out, const ThinkTimeByEnemy& times);

/// Whether the opponent has acted twice or more, and neither of the last two times with a call.
bool enemyKeepsRaising(const PokerDataStatistical& stat);

/// Whether the seat's cards can still become a straight or a flush.
bool hasDraw(const PokerDataStatistical& stat, unsigned seat, bool openOnly);

/// Whether the turn's largest bet is below that many stakes.
bool betIsBelow(const PokerDataStatistical& stat, ChipType stakes);

} // namespace engine::poker
