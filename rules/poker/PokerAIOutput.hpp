#pragma once

#include <vector>

namespace engine::poker {

/// A computer player's decision.
struct PokerAIOutput {
    /// PokerOperation codes, in the order in which the table should try them.
    std::vector<int> operations;
    /// In seconds; it can be 0.
    int thinkTime = 0;

    bool operator==(const PokerAIOutput&) const = default;
};

} // namespace engine::poker
