#include "rules/core/Random.hpp"
#include "rules/poker/DecisionTree.hpp"
#include "rules/poker/Strategies.hpp"
#include "rules/poker/Tactics.hpp"

namespace engine::poker {
namespace {

using core::Random;

/// The bet, in stakes, from which a losing hand is no longer followed as a matter of course.
constexpr ChipType BetLimit = 10;

void playLosingHand(const PokerDataStatistical& stat, PokerAIOutput& out) {
    const bool cheap = betIsBelow(stat, BetLimit);
    if (cheap || Random::below(2) == 0) {
        sureFollow(out);
    } else {
        push(out, {PokerOperation::Fold});
    }
    out.thinkTime = Random::integer(0, cheap ? 3 : 1);
}

} // namespace

PokerAIOutput concludeNewbie(const PokerDataStatistical& stat) {
    PokerAIOutput out{.thinkTime = Random::integer(2, 3)};
    push(out, {PokerOperation::Check});

    if (stat.certainty != Comparison::LeftWins) {
        playLosingHand(stat, out);
    } else if (stat.countCircle == 1) {
        sureFollow(out);
    } else if (stat.countCircle == 2) {
        maybeFollow(out);
    } else {
        maybePush(out);
    }
    return out;
}

} // namespace engine::poker
