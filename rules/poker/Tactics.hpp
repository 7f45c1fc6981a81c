#pragma once

#include "rules/poker/PokerAIOutput.hpp"
#include "rules/poker/PokerOperation.hpp"

#include <initializer_list>

namespace engine::poker {

// The building blocks of a decision. Each appends operations to it.

void push(PokerAIOutput& out, std::initializer_list<PokerOperation> operations);

/// Raises by the stake, or else calls.
void sureFollow(PokerAIOutput& out);
/// On the toss of a coin, `maybePush` or `sureFollow`.
void maybeFollow(PokerAIOutput& out);
/// On the toss of a coin, every raise and a call, or `sureFollow`.
void maybePush(PokerAIOutput& out);
/// Each raise, and then the call, as often as its count says.
void surePush(PokerAIOutput& out, unsigned stake, unsigned whole, unsigned doubled, unsigned half,
              unsigned quarter, unsigned call);
/// The largest raise, three times.
void sureSuperPush(PokerAIOutput& out);

} // namespace engine::poker
