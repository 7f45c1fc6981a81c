/*
 * Works out one move for the computer player. `setAiData` stores the situation, then `doAI` takes
 * a snapshot of the dealt cards, derives the pool of remaining cards, compares the two sides and
 * lets the strategy for the level choose. Each step reads what the one before left in `stat_`, so
 * their order matters. The result stays in `output_` and is returned as a copy.
 */
#include "rules/poker/AI.hpp"

#include "rules/poker/PokerCardsManager.hpp"
#include "rules/poker/PrintCards.hpp"
#include "rules/poker/Statistics.hpp"
#include "rules/poker/Strategies.hpp"

#include <cstdio>
#include <new>

namespace engine::poker {
namespace {

void printLabelled(const char* label, CardCollection cards) {
    std::fputs(label, stdout);
    printCards(cards);
}

} // namespace

AI* AI::createAI() {
    return new (std::nothrow) AI();
}

void AI::release(AI* workspace) {
    delete workspace;
}

void AI::setAiData(unsigned playerId, unsigned enemyId, unsigned level, unsigned enemyLevel, unsigned turn,
                   unsigned countCircle, ChipType chipBet, ChipType chipBetting,
                   const std::vector<int>& enemyHistory) {
    stat_.playerId = playerId;
    stat_.enemyId = enemyId;
    // Any number is accepted, named by `AILevel` or not. `conclude` matches no case for an unnamed
    // one.
    stat_.level = AILevel{level};
    stat_.enemyLevel = AILevel{enemyLevel};
    stat_.turn = turn;
    stat_.countCircle = countCircle;
    stat_.chipBet = chipBet;
    stat_.chipBetting = chipBetting;
    stat_.enemyHistory = enemyHistory;
    stat_.residualCards = Deck;
    // Needed for an unknown level, at which `conclude` assigns no output and the operations of the
    // last decision would otherwise come back.
    output_.operations.clear();
}

PokerAIOutput AI::computerAndGetOperation() {
    doAI();
    return output_;
}

std::vector<CardCollection> AI::statisticalCards(unsigned seat, bool withClose) const {
    std::vector<CardCollection> completions;
    spStatisticalCards(completions, stat_.residualCards, stat_.cardsOf(seat, withClose));
    return completions;
}

void AI::print() const {
    const PokerPlayerCards& own = stat_.metaData.seats.at(stat_.playerId);
    const PokerPlayerCards& enemy = stat_.metaData.seats.at(stat_.enemyId);
    printLabelled("= My close cards: ", own.closeCards);
    printLabelled("= My open cards: ", own.openCards);
    printLabelled("= Enemy close cards: ", enemy.closeCards);
    printLabelled("= Enemy open cards: ", enemy.openCards);
    std::puts("================================");
}

void AI::doAI() {
    // Taken once, so that the steps below all see the same cards even though they ask for them
    // several times.
    stat_.metaData = PokerCardsManager::getInstance()->getMetaDataClone();
    configResidualCards();
    statistical();
    conclude();
}

/// The seat's own hidden cards stay in the pool, and everyone else's leave it.
void AI::configResidualCards() {
    // Starts again from the full deck, since the pool of an earlier decision already lacks the
    // cards dealt then.
    stat_.residualCards = Deck;
    for (unsigned seat = 0; seat < SeatCount; ++seat) {
        stat_.residualCards = stat_.residualCards - stat_.cardsOf(seat, seat != stat_.playerId);
    }
}

void AI::statistical() {
    // Without a look ahead the hypothesis is `Equal`, which favours neither side, and the
    // completions are not built at all.
    const bool looksAhead = stat_.turn != LastTurn && stat_.level != AILevel::Newbie;
    // The player's completions build on hidden and open cards, the enemy's on open cards alone.
    stat_.hypothesis = looksAhead ? spHypothesisCmp(statisticalCards(stat_.playerId, true),
                                                    statisticalCards(stat_.enemyId, false))
                                  : Comparison::Equal;

    const CardCollection enemyOpen = stat_.cardsOf(stat_.enemyId, false);
    // Both comparisons see just the open cards of the enemy. The first holds the player to open
    // cards too, and the second adds the player's hidden ones.
    stat_.certaintyOpen = spCertaintyOpenCardsCmp(stat_.cardsOf(stat_.playerId, false), enemyOpen);
    stat_.certainty = spCertaintyCmp(stat_.cardsOf(stat_.playerId, true), enemyOpen);
}

void AI::conclude() {
    switch (stat_.level) {
    case AILevel::Newbie: output_ = concludeNewbie(stat_); break;
    case AILevel::Logic: output_ = concludeLogic(stat_); break;
    case AILevel::Enterprise: output_ = concludeEnterprise(stat_); break;
    }
    // Runs after every strategy, and at an unknown level on an empty list.
    reorderOperations(output_.operations);
}

} // namespace engine::poker
