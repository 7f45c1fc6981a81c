/*
 * Supplies the leaves of a constant DecisionTree and runs it for the Enterprise level. Each leaf
 * pushes operations, and may replace the two seconds of thought that `decide` has set. Leading
 * hands mostly take their timing from the opponent's level, while losing ones look at the bet or
 * at the opponent's last moves.
 */
#include "rules/core/Random.hpp"
#include "rules/poker/DecisionTree.hpp"
#include "rules/poker/Strategies.hpp"
#include "rules/poker/Tactics.hpp"

namespace engine::poker {
namespace {

using core::Random;
using enum PokerOperation;

/// The bet, in stakes, from which a losing hand is given up.
constexpr ChipType BetLimit = 50;

// Ranges of a single value, so the answer comes after one second whatever the known level, without
// a random draw.
constexpr ThinkTimeByEnemy AtOnce{.newbie{1, 1}, .logic{1, 1}, .enterprise{1, 1}};
constexpr ThinkTimeByEnemy FeignedDoubt{.newbie{1, 3}, .logic{4, 6}, .enterprise{1, 1}};

void pushUntilLastCircle(const PokerDataStatistical& stat, PokerAIOutput& out) {
    stat.countCircle == 1 ? sureFollow(out) : push(out, {RaiseWhole, Call});
}

void pushAtOnce(const PokerDataStatistical& stat, PokerAIOutput& out) {
    // An unknown level pushes nothing here, which leaves the default answer of `decide`.
    if (thinkAboutEnemy(stat, out, AtOnce)) {
        pushUntilLastCircle(stat, out);
    }
}

void playWhileCheap(const PokerDataStatistical& stat, PokerAIOutput& out,
                    std::initializer_list<PokerOperation> operations) {
    const bool cheap = betIsBelow(stat, BetLimit);
    // The time is drawn only when the hand is about to be folded; a cheap bet is answered after
    // one second.
    out.thinkTime = cheap ? 1 : Random::integer(1, 3);
    cheap ? push(out, operations) : push(out, {Fold});
}

/// A real draw is played while it is cheap. One that only the open cards suggest is a bluff at any price.
void lowCardEnterprise(const PokerDataStatistical& stat, PokerAIOutput& out) {
    // The whole hand is asked about first. A real draw that faces too high a bet therefore folds,
    // even when the open cards alone suggest a draw too.
    const bool hope =
        hasDraw(stat, stat.playerId, false) ? betIsBelow(stat, BetLimit) : hasDraw(stat, stat.playerId, true);
    hope ? push(out, {RaiseWhole, Call}) : push(out, {Fold});
}

constexpr DecisionTree::Leaf cWinCoWinHyWinEnterprise = pushAtOnce;
constexpr DecisionTree::Leaf cWinCoWinHyLoseEnterprise = pushAtOnce;
constexpr DecisionTree::Leaf cWinCoLoseHyNoEnterprise = pushAtOnce;

void cWinCoWinHyNoEnterprise(const PokerDataStatistical& stat, PokerAIOutput& out) {
    // Even a leading hand is folded here, without changing the default time. Only the opponent's
    // open cards are asked about.
    if (enemyKeepsRaising(stat) && hasDraw(stat, stat.enemyId, true)) {
        push(out, {Fold});
    } else {
        pushAtOnce(stat, out);
    }
}

void cWinCoLoseHyWinEnterprise(const PokerDataStatistical& stat, PokerAIOutput& out) {
    if (thinkAboutEnemy(stat, out, FeignedDoubt)) {
        stat.countCircle == 1 ? sureFollow(out) : maybeFollow(out);
    }
}

void cWinCoLoseHyLoseEnterprise(const PokerDataStatistical& stat, PokerAIOutput& out) {
    if (thinkAboutEnemy(stat, out, FeignedDoubt)) {
        sureFollow(out);
    }
}

void cLoseCoLoseHyWinEnterprise(const PokerDataStatistical& stat, PokerAIOutput& out) {
    playWhileCheap(stat, out, {RaiseDouble, RaiseQuarter, Call});
}

void cLoseCoLoseHyLoseEnterprise(const PokerDataStatistical& stat, PokerAIOutput& out) {
    playWhileCheap(stat, out, {RaiseStake, Call});
}

void cLoseCoLoseHyNoEnterprise(const PokerDataStatistical& stat, PokerAIOutput& out) {
    // The time is set directly in this leaf, so it also plays on against an opponent of unknown
    // level.
    if (enemyKeepsRaising(stat)) {
        out.thinkTime = Random::integer(5, 7);
        push(out, {Fold});
    } else {
        out.thinkTime = 1;
        pushUntilLastCircle(stat, out);
    }
}

// The leaves of each array must stand in the order of Comparison's values: won, lost, neither.
// `decide` uses the value as an index.
constexpr DecisionTree Tree{
    .lowCard = lowCardEnterprise,
    .cWinCoWin{cWinCoWinHyWinEnterprise, cWinCoWinHyLoseEnterprise, cWinCoWinHyNoEnterprise},
    .cWinCoLose{cWinCoLoseHyWinEnterprise, cWinCoLoseHyLoseEnterprise, cWinCoLoseHyNoEnterprise},
    .cLose{cLoseCoLoseHyWinEnterprise, cLoseCoLoseHyLoseEnterprise, cLoseCoLoseHyNoEnterprise},
};

} // namespace

PokerAIOutput concludeEnterprise(const PokerDataStatistical& stat) {
    return Tree.decide(stat);
}

} // namespace engine::poker
