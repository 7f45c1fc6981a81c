#pragma once

#include "rules/poker/PokerAIOutput.hpp"
#include "rules/poker/PokerDataStatistical.hpp"

#include <memory>

namespace engine::poker {

/// The computer player's workspace. Fill it with `setAiData`, then run `computerAndGetOperation` on any
/// thread; until that returns, leave the workspace and the dealer alone.
class AI {
public:
    /// Null when memory runs out.
    static AI* createAI();
    /// Accepts null.
    static void release(AI* workspace);

    struct Releaser {
        void operator()(AI* workspace) const { release(workspace); }
    };
    using Owner = std::unique_ptr<AI, Releaser>;

    void setAiData(unsigned playerId, unsigned enemyId, unsigned level, unsigned enemyLevel, unsigned turn,
                   unsigned countCircle, ChipType chipBet, ChipType chipBetting,
                   const std::vector<int>& enemyHistory);

    /// At an unknown level there are no operations, and the thinking time is that of the last decision.
    PokerAIOutput computerAndGetOperation();

    const PokerDataStatistical& getStatistics() const { return stat_; }

    /// The completions of a seat's cards from the pool of the last decision.
    std::vector<CardCollection> statisticalCards(unsigned seat, bool withClose) const;

    /// Writes the cards of both sides to standard output.
    void print() const;

private:
    void doAI();
    void configResidualCards();
    void statistical();
    void conclude();

    PokerDataStatistical stat_;
    PokerAIOutput output_;
};

} // namespace engine::poker
