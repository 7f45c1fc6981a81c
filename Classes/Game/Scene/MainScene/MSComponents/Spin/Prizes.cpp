/*
 * Holds the prizes and draws one by weight; a jackpot multiplies the values by ten and leaves the
 * chances alone.
 */
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Prizes.hpp"

#include "rules/core/Random.hpp"

#include <numeric>

namespace dizazavaz {
namespace {

constexpr PrizeList NormalPrizes{{
    {100'000, 2},
    {15'000, 12},
    {1'000'000, 1},
    {50'000, 5},
    {2'000, 15},
    {10'000, 15},
    {200'000, 2},
    {10'000'000, 1},
    {25'000, 10},
    {7'000, 15},
    {5'000'000, 1},
    {500'000, 2},
    {5'000, 15},
    {75'000, 4},
}};

constexpr int totalWeight(const PrizeList& prizes) {
    return std::accumulate(prizes.begin(), prizes.end(), 0,
                           [](int sum, Prize prize) { return sum + prize.weight; });
}

static_assert(totalWeight(NormalPrizes) == 100);

} // namespace

PrizeList prizeList(bool jackpot) {
    PrizeList prizes = NormalPrizes;
    for (Prize& prize : prizes) {
        prize.value *= jackpot ? JackpotFactor : 1;
    }
    return prizes;
}

// Each weight takes that many tickets out of 0 to 99. Ticket 14 loses 2, then 12, and the 0 left
// is below the weight 1 of index 2. The loop ends because a ticket is below the total.
std::size_t getRandomPrizeId(const PrizeList& prizes) {
    int ticket = engine::core::Random::integer(0, totalWeight(prizes) - 1);
    std::size_t id = 0;
    while (ticket >= prizes[id].weight) {
        ticket -= prizes[id++].weight;
    }
    return id;
}

} // namespace dizazavaz
