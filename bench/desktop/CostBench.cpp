#include "platform/stage/base/Log.hpp"
#include "tests/support/desktop/RealGame.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace support {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

Process emptyWindow() {
    return Process({"env", "SDL_VIDEODRIVER=x11", EMPTY_WINDOW_SCRIPT});
}

/// The VM reads the classes of a launch from a file that the first launch writes as it ends. The benchmarks
/// end what they start by killing it, so each launcher is started and ended once before: both are then
/// measured as a player's later launches are.
void writeClassArchives(const VirtualDisplay& display) {
    static bool written = false;
    if (std::exchange(written, true)) {
        return;
    }
    const TempFolder data;
    const auto endCleanly = [&](Process&& program) {
        await("a picture", [&] { return display.showsPicture(); });
        program.signal(SIGTERM);
        program.awaitExit();
        await("an empty display", [&] { return !display.showsPicture(); });
    };
    endCleanly(emptyWindow());
    endCleanly(RealGame(data, {}));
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

/// A display of the size that the benchmark's arguments give, which the empty window fills.
VirtualDisplay displayOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

std::string sizeOf(const benchmark::State& state) {
    return stage::format("%dx%d", static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void report(benchmark::State& state, const std::string& unit, double empty, double game) {
    state.counters = {
        {"empty window " + unit, empty}, {"game " + unit, game}, {"more " + unit, game - empty}};
}

/// From the command to the first picture, with a fresh data folder each round. The two take turns, so that
/// whatever else the machine is doing slows both.
void timeBesideTheEmptyWindow(benchmark::State& state, const auto& launch) {
    const VirtualDisplay display = displayOf(state);
    writeClassArchives(display);
    std::vector<double> empty;
    std::vector<double> game;
    for ([[maybe_unused]] auto round : state) {
        const TempFolder data;
        empty.push_back(secondsToPicture(display, emptyWindow));
        game.push_back(secondsToPicture(display, [&] { return launch(data); }));
        state.SetIterationTime(game.back());
    }
    report(state, "s", median(empty), median(game));
    state.counters["ratio"] = median(game) / median(empty);
}

/// The game's own script.
void timeToLaunchScene(benchmark::State& state) {
    timeBesideTheEmptyWindow(
        state, [&](const TempFolder& data) { return RealGame(data, {"--size", sizeOf(state)}); });
}

void memoryAtTheTable(benchmark::State& state) {
    const VirtualDisplay display(RealGame::Width, RealGame::Height);
    writeClassArchives(display);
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

/// CPU time over `seconds` of real time, in CPUs.
double cpusOver(const Process& process, double seconds) {
    const double before = process.cpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return (process.cpuSeconds() - before) / seconds;
}

/// The empty window, and then the game from a first launch to the end of a hand, each still for a while at
/// every screen: a popup, the menu and the table.
void costOfEachScreen(benchmark::State& state) {
    constexpr double Still = 10;
    const VirtualDisplay display = displayOf(state);
    writeClassArchives(display);
    for ([[maybe_unused]] auto round : state) {
        await("an empty display", [&] { return !display.showsPicture(); });
        const auto [emptyMegabytes, emptyCpus] = [&] {
            const Process window = emptyWindow();
            await("a picture", [&] { return display.showsPicture(); });
            std::this_thread::sleep_for(1s);
            const double cpus = cpusOver(window, Still);
            return std::pair(window.megabytes(), cpus);
        }();
        await("an empty display", [&] { return !display.showsPicture(); });
        const TempFolder data;
        const RealGame game(data, {"--log", "debug", "--size", sizeOf(state)});
        state.counters["empty window MB"] = emptyMegabytes;
        state.counters["empty window CPUs"] = emptyCpus;
        const auto measure = [&](const std::string& screen, bool still) {
            std::this_thread::sleep_for(2s); // Until it has come in.
            if (still) {
                state.counters[screen + " CPUs ratio"] = cpusOver(game, Still) / emptyCpus;
            }
            state.counters[screen + " MB above"] = game.megabytes() - emptyMegabytes;
        };
        await("a picture", [&] { return display.showsPicture(); });
        state.counters["launch scene MB above"] = game.megabytes() - emptyMegabytes;
        game.awaitLog("PopupConfirm::createPopup");
        measure("popup", true);
        game.tryUntil("MainComponents::showMenu", [&] { display.click({0.38f, 0.32f}); });
        measure("menu", true);
        game.tryUntil("Tournaments::onVisible", [&] { display.click({0.5f, 0.42f}); });
        game.tryUntil("Tournaments::openGameScene", [&] { display.click({0.4f, 0.45f}); });
        game.awaitLog("GameScene::openCard");
        measure("table", true);
        game.foldAndWatch(display);
        measure("end of hand", false);
        state.counters["peak MB above"] = game.peakMegabytes() - emptyMegabytes;
    }
}

/// `./play` on a built tree, with its own checks, and SDL's choice of sound as `sound` sets it.
void timeFromPlayWith(benchmark::State& state, const Process::Words& sound) {
    timeBesideTheEmptyWindow(state, [&](const TempFolder& data) {
        Process::Words words{"env"};
        words.insert(words.end(), sound.begin(), sound.end());
        words.insert(words.end(), {PLAY_SCRIPT, "--data-dir", data.path(), "--size", sizeOf(state)});
        return Process(words);
    });
}

/// With the machine's own sound, as a player has it.
void timeFromPlay(benchmark::State& state) {
    timeFromPlayWith(state, {"-u", "SDL_AUDIODRIVER"});
}

/// With SDL's device that plays nothing, and opens at once.
void timeFromPlayWithTheDummySoundDevice(benchmark::State& state) {
    timeFromPlayWith(state, {"SDL_AUDIODRIVER=dummy"});
}

/// The window of the tests, and one that shows pictures at nearly the size at which they were made.
void windows(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"width", "height"})->Args({960, 640})->Args({1920, 1080});
}

BENCHMARK(costOfEachScreen)->Apply(windows)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(timeFromPlay)->Apply(windows)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(timeFromPlayWithTheDummySoundDevice)
    ->Apply(windows)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(timeToLaunchScene)->Apply(windows)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(memoryAtTheTable)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace support
