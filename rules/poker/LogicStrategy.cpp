/*
 * Supplies the leaves of a constant DecisionTree and runs it for the Logic level. Leading hands
 * draw a thinking time that depends on the opponent's level, then choose by the betting circles
 * left in the turn. Losing hands either follow or fold, and the bet, a possible draw or the leaf
 * itself settles which. An opponent of unknown level stops most leading leaves before they push
 * anything, so the default answer of `decide` remains.
 */
#include "rules/core/Random.hpp"
#include "rules/poker/DecisionTree.hpp"
#include "rules/poker/Statistics.hpp"
#include "rules/poker/Strategies.hpp"
#include "rules/poker/Tactics.hpp"

namespace engine::poker {
namespace {

using core::Random;
using enum PokerOperation;

/// The bet, in stakes, from which a losing hand is given up.
constexpr ChipType BetLimit = 30;

/// A leading hand only follows in the last circle, and is gentle with a newbie in the one before.
bool holdBack(const PokerDataStatistical& stat, PokerAIOutput& out) {
    // With two circles left, a newbie meets `maybeFollow`, while for any other level the function
    // returns false and the caller goes on to raise.
    if (stat.enemyLevel == AILevel::Newbie && stat.countCircle == 2) {
        maybeFollow(out);
        return true;
    }
    if (stat.countCircle == 1) {
        sureFollow(out);
        return true;
    }
    return false;
}

void followOrFold(PokerAIOutput& out, bool follow) {
    // Following takes one second and folding five to seven, so the time is drawn only for a fold.
    out.thinkTime = follow ? 1 : Random::integer(5, 7);
    if (follow) {
        sureFollow(out);
    } else {
        push(out, {Fold});
    }
}

void lowCardLogic(const PokerDataStatistical& stat, PokerAIOutput& out) {
    // Both conditions must hold: a draw at too high a bet folds, and so does a cheap bet without a
    // draw. The time stays at the two seconds set by `decide`.
    if (hasDraw(stat, stat.playerId, false) && betIsBelow(stat, BetLimit)) {
        sureFollow(out);
    } else {
        push(out, {Fold});
    }
}

void cWinCoWinHyWinLogic(const PokerDataStatistical& stat, PokerAIOutput& out) {
    // The order matters: the time is set first, then `holdBack` may push a softer answer and
    // return true. `surePush` runs only when the level is known and nothing was held back.
    if (thinkAboutEnemy(stat, out, {.newbie{0, 2}, .logic{3, 6}, .enterprise{0, 3}}) &&
        !holdBack(stat, out)) {
        surePush(out, 1, 3, 2, 1, 1, 3);
    }
}

void cWinCoWinHyLoseLogic(const PokerDataStatistical& stat, PokerAIOutput& out) {
    if (thinkAboutEnemy(stat, out, {.newbie{0, 2}, .logic{3, 6}, .enterprise{0, 4}}) &&
        !holdBack(stat, out)) {
        surePush(out, 1, 0, 2, 0, 2, 4);
    }
}

void cWinCoWinHyNoLogic(const PokerDataStatistical& stat, PokerAIOutput& out) {
    // Repeated raises set the time without regard to the opponent's level, so the level is not
    // tested on this path.
    if (enemyKeepsRaising(stat)) {
        out.thinkTime = Random::integer(5, 9);
        const CardCollection enemyOpen = stat.cardsOf(stat.enemyId, false);
        if (mayHaveFlush(enemyOpen) || mayHaveStraight(enemyOpen)) {
            // One of three equally likely numbers folds, so the hand calls two times in three.
            push(out, {Random::below(3) != 0 ? Call : Fold});
            return;
        }
    } else if (!thinkAboutEnemy(stat, out, {.newbie{2, 6}, .logic{2, 6}, .enterprise{5, 9}})) {
        return;
    } else if (stat.enemyLevel == AILevel::Newbie && stat.countCircle == 3) {
        surePush(out, 4, 4, 4, 2, 2, 0);
        return;
    }

    // Reached by a known level, or after repeated raises when the opponent's open cards suggest no
    // draw. With four circles left, for example, the default case raises.
    switch (stat.countCircle) {
    case 1: sureFollow(out); break;
    case 2: maybeFollow(out); break;
    case 3: maybePush(out); break;
    default: push(out, {RaiseWhole});
    }
}

void cWinCoLoseHyWinLogic(const PokerDataStatistical& stat, PokerAIOutput& out) {
    if (thinkAboutEnemy(stat, out, {.newbie{3, 5}, .logic{2, 5}, .enterprise{3, 5}})) {
        stat.countCircle == 1 ? sureFollow(out) : maybeFollow(out);
    }
}

void cWinCoLoseHyLoseLogic(const PokerDataStatistical& stat, PokerAIOutput& out) {
    if (thinkAboutEnemy(stat, out, {.newbie{3, 5}, .logic{4, 7}, .enterprise{2, 4}})) {
        sureFollow(out);
    }
}

void cWinCoLoseHyNoLogic(const PokerDataStatistical& stat, PokerAIOutput& out) {
    if (thinkAboutEnemy(stat, out, {.newbie{3, 5}, .logic{4, 6}, .enterprise{3, 5}})) {
        switch (stat.countCircle) {
        case 1: sureFollow(out); break;
        case 2:
        case 3: maybeFollow(out); break;
        default: push(out, {RaiseWhole});
        }
    }
}

void cLoseCoLoseHyWinLogic(const PokerDataStatistical& stat, PokerAIOutput& out) {
    followOrFold(out, betIsBelow(stat, BetLimit));
}

void cLoseCoLoseHyLoseLogic(const PokerDataStatistical& stat, PokerAIOutput& out) {
    // A draw is enough to follow at any bet, unlike in the leaf above, where the bet alone
    // decides.
    followOrFold(out, betIsBelow(stat, BetLimit) || hasDraw(stat, stat.playerId, false));
}

void cLoseCoLoseHyNoLogic(const PokerDataStatistical& /*stat*/, PokerAIOutput& out) {
    // This leaf folds whatever the bet is, so it needs nothing from the statistics.
    out.thinkTime = Random::integer(6, 10);
    push(out, {Fold});
}

// Each array follows the order of Comparison's values, since `decide` uses the hypothesis as an
// index: won, lost, neither.
constexpr DecisionTree Tree{
    .lowCard = lowCardLogic,
    .cWinCoWin{cWinCoWinHyWinLogic, cWinCoWinHyLoseLogic, cWinCoWinHyNoLogic},
    .cWinCoLose{cWinCoLoseHyWinLogic, cWinCoLoseHyLoseLogic, cWinCoLoseHyNoLogic},
    .cLose{cLoseCoLoseHyWinLogic, cLoseCoLoseHyLoseLogic, cLoseCoLoseHyNoLogic},
};

} // namespace

PokerAIOutput concludeLogic(const PokerDataStatistical& stat) {
    return Tree.decide(stat);
}

} // namespace engine::poker
