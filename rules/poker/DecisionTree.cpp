/*
 * Picks a computer player's move by walking a small tree of comparisons and calling the leaf
 * function it ends at. `decide` fills in a default answer first and lets at most one leaf change
 * it. The other functions are the tests and timings from which the leaves are built.
 */
#include "rules/poker/DecisionTree.hpp"

#include "rules/core/Random.hpp"
#include "rules/poker/Statistics.hpp"
#include "rules/poker/Tactics.hpp"

#include <algorithm>

namespace engine::poker {

PokerAIOutput DecisionTree::decide(const PokerDataStatistical& stat) const {
    PokerAIOutput out{.thinkTime = 2};
    push(out, {PokerOperation::Check});

    if ((stat.turn == 2 || stat.turn == LastTurn) && isHighCard(stat.cardsOf(stat.playerId, true))) {
        lowCard(stat, out);
        return out;
    }
    // Equal counts as not winning in both tests, so a hand that only ties the opponent's open
    // cards goes to `cLose`.
    const Leaves& ifWinning = stat.certaintyOpen == Comparison::LeftWins ? cWinCoWin : cWinCoLose;
    const Leaves& leaves = stat.certainty == Comparison::LeftWins ? ifWinning : cLose;
    // The comparison serves as the index: LeftWins is 0, RightWins 1 and Equal 2. Any other value
    // calls no leaf and leaves the default answer.
    if (const auto index = static_cast<std::size_t>(stat.hypothesis); index < leaves.size()) {
        leaves[index](stat, out);
    }
    return out;
}

int ThinkTime::draw() const {
    return shortest == longest ? shortest : core::Random::integer(shortest, longest);
}

bool thinkAboutEnemy(const PokerDataStatistical& stat, PokerAIOutput& out, const ThinkTimeByEnemy& times) {
    switch (stat.enemyLevel) {
    case AILevel::Newbie: out.thinkTime = times.newbie.draw(); return true;
    case AILevel::Logic: out.thinkTime = times.logic.draw(); return true;
    case AILevel::Enterprise: out.thinkTime = times.enterprise.draw(); return true;
    }
    return false;
}

bool enemyKeepsRaising(const PokerDataStatistical& stat) {
    const std::vector<int>& history = stat.enemyHistory;
    // The size is tested first because `end() - 2` needs two entries.
    return history.size() >= 2 &&
           std::count(history.end() - 2, history.end(), static_cast<int>(PokerOperation::Call)) == 0;
}

bool hasDraw(const PokerDataStatistical& stat, unsigned seat, bool openOnly) {
    return mayHaveStraight(stat, seat, openOnly) || mayHaveFlush(stat, seat, openOnly);
}

bool betIsBelow(const PokerDataStatistical& stat, ChipType stakes) {
    return canFlow(stat.chipBet, stat.chipBetting, stakes);
}

} // namespace engine::poker
