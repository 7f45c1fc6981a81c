#pragma once

#include "rules/poker/PokerAIOutput.hpp"
#include "rules/poker/PokerDataStatistical.hpp"

namespace engine::poker {

// The decision trees of the three levels. Each list begins with a check and is not yet reordered.
PokerAIOutput concludeNewbie(const PokerDataStatistical& stat);
PokerAIOutput concludeLogic(const PokerDataStatistical& stat);
PokerAIOutput concludeEnterprise(const PokerDataStatistical& stat);

/// Rearranges a list by a permutation that depends only on its length. The first legal operation is
/// played, so these permutations are part of how the computer players bet.
void reorderOperations(std::vector<int>& operations);

} // namespace engine::poker
