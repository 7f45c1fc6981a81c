/*
 * Builds a decision as a list in which an operation may stand several times. The list is reordered
 * later and its first legal operation is played, so repeats give an operation more places from
 * which to come first. The random choices are made here, while the list is built, and the helpers
 * only append.
 */
#include "rules/poker/Tactics.hpp"

#include "rules/core/Random.hpp"

namespace engine::poker {
namespace {

using core::Random;
using enum PokerOperation;

void repeat(PokerAIOutput& out, PokerOperation operation, unsigned count) {
    out.operations.insert(out.operations.end(), count, static_cast<int>(operation));
}

} // namespace

void push(PokerAIOutput& out, std::initializer_list<PokerOperation> operations) {
    for (const PokerOperation operation : operations) {
        repeat(out, operation, 1);
    }
}

void sureFollow(PokerAIOutput& out) {
    push(out, {RaiseStake, Call});
}

void maybeFollow(PokerAIOutput& out) {
    // Two tosses in a row: the full set of six operations comes up one time in four, the short
    // pair of `sureFollow` in the other three.
    if (Random::below(2) == 0) {
        maybePush(out);
    } else {
        sureFollow(out);
    }
}

void maybePush(PokerAIOutput& out) {
    if (Random::below(2) == 1) {
        surePush(out, 1, 1, 1, 1, 1, 1);
    } else {
        sureFollow(out);
    }
}

void surePush(PokerAIOutput& out, unsigned stake, unsigned whole, unsigned doubled, unsigned half,
              unsigned quarter, unsigned call) {
    repeat(out, RaiseStake, stake);
    repeat(out, RaiseWhole, whole);
    repeat(out, RaiseDouble, doubled);
    repeat(out, RaiseHalf, half);
    repeat(out, RaiseQuarter, quarter);
    repeat(out, Call, call);
}

void sureSuperPush(PokerAIOutput& out) {
    repeat(out, RaiseWhole, 3);
}

} // namespace engine::poker
