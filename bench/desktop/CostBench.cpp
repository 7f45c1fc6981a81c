#include "tests/support/desktop/RealGame.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace support {
namespace {

using Clock = std::chrono::steady_clock;

Process emptyWindow() {
    return Process({"env", "SDL_VIDEODRIVER=x11", EMPTY_WINDOW_SCRIPT});
}

double secondsToPicture(const VirtualDisplay& display, const auto& launch) {
    await("an empty display", [&] { return !display.showsPicture(); });
    const auto start = Clock::now();
    const auto program = launch();
    await("a picture", [&] { return display.showsPicture(); });
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void report(benchmark::State& state, const std::string& unit, double empty, double game) {
    state.counters = {
        {"empty window " + unit, empty}, {"game " + unit, game}, {"more " + unit, game - empty}};
}

/// From the command to the first picture, with a fresh data folder. The two take turns, so that whatever else
/// the machine is doing slows both.
void timeToLaunchScene(benchmark::State& state) {
    const VirtualDisplay display(RealGame::Width, RealGame::Height);
    std::vector<double> empty;
    std::vector<double> game;
    for ([[maybe_unused]] auto round : state) {
        const TempFolder data;
        empty.push_back(secondsToPicture(display, emptyWindow));
        game.push_back(secondsToPicture(display, [&] { return RealGame(data, {}); }));
        state.SetIterationTime(game.back());
    }
    report(state, "s", median(empty), median(game));
}

void memoryAtTheTable(benchmark::State& state) {
    const VirtualDisplay display(RealGame::Width, RealGame::Height);
    for ([[maybe_unused]] auto round : state) {
        const double empty = [&] {
            const Process window = emptyWindow();
            await("a picture", [&] { return display.showsPicture(); });
            return window.megabytes();
        }();
        const TempFolder data;
        const RealGame game(data, {"--log", "debug"});
        game.sitDownAsNewcomer(display);
        game.foldAndWatch(display); // By the end of a hand, every picture of the table has been loaded.
        report(state, "MB", empty, game.megabytes());
        state.counters["peak on the way MB"] = game.peakMegabytes();
    }
}

BENCHMARK(timeToLaunchScene)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(memoryAtTheTable)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace support
