/*
 * Times the poker rules at three scales: classifying single five-card hands, whole AI decisions
 * beside a reference calculation, and the slowest decision over many tables. Tables are dealt
 * before the measured loops; timeDecision then loads one into the shared PokerCardsManager and
 * sets up the AI before its own clock starts. The decision benchmarks report through counters,
 * since the framework's time includes that setup.
 */
#include "rules/poker/AI.hpp"
#include "rules/poker/PokerCardsManager.hpp"
#include "tests/support/rules/Deals.hpp"
#include "tests/support/rules/RandomSources.hpp"
#include "tests/support/rules/ReferenceRules.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace engine::poker;
using benchmark::DoNotOptimize;

std::vector<PokerMetaData> dealTables(unsigned count, unsigned seats, unsigned turn) {
    // Nothing reads this object by name. It acts through its lifetime, so it has to exist before
    // the first table is dealt.
    const support::SeededRandom seed(1);
    std::vector<PokerMetaData> tables(count);
    std::generate(tables.begin(), tables.end(), [&] { return support::dealTable(seats, turn); });
    return tables;
}

template <class Work>
double microsecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    DoNotOptimize(work());
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double timeDecision(AI& ai, const PokerMetaData& table, unsigned turn, AILevel level) {
    // The table goes into a singleton, so it must be set before the AI is asked, and decisions
    // cannot be timed in parallel.
    PokerCardsManager::getInstance()->setPokerMetaData(table);
    // A high bet and a raising opponent lead to the leaves that search for draws.
    ai.setAiData(1, 0, static_cast<unsigned>(level), 1, turn, 2, 10, 400, {1, 1});
    return microsecondsOf([&] { return ai.computerAndGetOperation(); });
}

/// Every hand of the deck, shuffled so that the processor cannot foresee the next type.
void classifyFiveCards(benchmark::State& state) {
    auto hands = support::allHands();
    std::shuffle(hands.begin(), hands.end(), std::mt19937(1));
    // A batch counts as one iteration per hand, so the reported time is for one classification.
    while (state.KeepRunningBatch(std::ssize(hands))) {
        for (const CardCollection hand : hands) {
            CardCollection best;
            DoNotOptimize(getPokerType(hand, best));
        }
    }
}
BENCHMARK(classifyFiveCards);

/// Whole decisions at five seats, each beside the step-by-step statistics of the same table.
void firstTurnAgainstReference(benchmark::State& state) {
    const auto tables = dealTables(100, SeatCount, 1);
    AI ai;
    double fast = 0;
    double stepByStep = 0;
    while (state.KeepRunningBatch(std::ssize(tables))) {
        for (const PokerMetaData& table : tables) {
            fast += timeDecision(ai, table, 1, AILevel::Logic);
            // The reference starts from the statistics that `ai` holds after the decision just
            // timed, so this must follow timeDecision for the same table.
            stepByStep +=
                microsecondsOf([&] { return support::reference::withStatistics(ai.getStatistics()); });
        }
    }
    // The sum is divided by the iterations: three batches of 100 tables divide it by 300, which
    // gives the microseconds of one decision.
    state.counters["decision_us"] = {fast, benchmark::Counter::kAvgIterations};
    state.counters["reference_us"] = {stepByStep, benchmark::Counter::kAvgIterations};
    state.counters["times_faster"] = stepByStep / fast;
}
BENCHMARK(firstTurnAgainstReference)->Unit(benchmark::kMillisecond);

/// Each table counts with its quickest pass, which leaves out the times the system took the processor.
void worstDecision(benchmark::State& state) {
    constexpr unsigned Passes = 5;
    const auto turn = static_cast<unsigned>(state.range(1));
    const auto tables = dealTables(1000, static_cast<unsigned>(state.range(0)), turn);
    AI ai;
    std::vector<double> quickest(tables.size(), std::numeric_limits<double>::infinity());
    while (state.KeepRunningBatch(Passes * std::ssize(tables))) {
        for (std::size_t step = 0; step < Passes * tables.size(); ++step) {
            // Passes run over the whole set, so two timings of one table lie 1000 decisions apart
            // and a single stall hardly spoils both.
            const std::size_t index = step % tables.size();
            // The level hangs on the index, not the step, so a table keeps its level in every pass
            // and its timings stay comparable.
            const AILevel level = index % 2 == 0 ? AILevel::Logic : AILevel::Enterprise;
            quickest[index] = std::min(quickest[index], timeDecision(ai, tables[index], turn, level));
        }
    }
    state.counters["worst_us"] = *std::max_element(quickest.begin(), quickest.end());
}
BENCHMARK(worstDecision)
    ->ArgNames({"seats", "turn"})
    ->ArgsProduct({{2, 5}, {1, 2, 3}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
