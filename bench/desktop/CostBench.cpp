#include "platform/stage/base/Log.hpp"
#include "tests/support/desktop/RealGame.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>
#include <tuple>
#include <utility>

namespace support {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

Process emptyWindow() {
    return Process({"env", "SDL_VIDEODRIVER=x11", EMPTY_WINDOW_SCRIPT});
}

/// The build to measure beside this one, where `VELMORA_BENCH_BEFORE` names its game's script.
std::vector<std::pair<std::string, std::string>> builds() {
    std::vector<std::pair<std::string, std::string>> named{{"", ""}};
    if (const char* before = std::getenv("VELMORA_BENCH_BEFORE"); before != nullptr && *before != 0) {
        named.emplace_back("before ", before);
    }
    return named;
}

/// The VM reads the classes of a launch from a file that the first launch writes as it ends. The benchmarks
/// end what they start by killing it, so each launcher, the build named beside this one too, is started and
/// ended once before: all are then measured as a player's later launches are.
void writeClassArchives(const VirtualDisplay& display) {
    static bool written = false;
    if (std::exchange(written, true)) {
        return;
    }
    const auto endCleanly = [&](Process&& program) {
        await("a picture", [&] { return display.showsPicture(); });
        program.signal(SIGTERM);
        program.awaitExit();
        await("an empty display", [&] { return !display.showsPicture(); });
    };
    endCleanly(emptyWindow());
    for (const auto& [build, script] : builds()) {
        const TempFolder data;
        endCleanly(RealGame(data, {}, {}, script));
    }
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

// Where the strip's roll has no breadcrumb of its own, the benchmark marks the log as it watches.
constexpr auto StripRolls = "(the strip rolls)";
constexpr auto StripSlows = "(the strip slows)";

/// The frames that the probe timed, as it wrote them among the game's log, by the motion that they showed:
/// each from the breadcrumb or mark that starts it to the one that starts the next.
struct Motion {
    const char* name;
    const char* from;
};
constexpr Motion Motions[] = {
    {"popup entrance", "PopupConfirm::createPopup"},
    {"menu", "MainComponents::showMenu"},
    {"spin strip opening", "MainComponents::cbSpin"},
    {"spin strip start", "Spin::configOnTouchEnded"},
    {"spin strip roll", StripRolls},
    {"spin strip stop", StripSlows},
    {"spin strip closing", "Spin::onClose"},
    {"chooser", "Tournaments::onVisible"},
    {"first frames of the table", "Tournaments::openGameScene"},
    {"deal", "GameScene::gameStart"},
    {"hole cards rise", "GameScene::openCard"},
    {"chip flights", "GameScene::actionsCardAfterChoice"},
    {"results bounce", "GameScene::onEndGame"},
};

struct Frames {
    double longest = 0;
    int slow = 0; ///< Over 33 ms: two frames' time at 60 a second.

    void take(const std::string& line) {
        constexpr double Slow = 33;
        if (double took = 0; std::sscanf(line.c_str(), "frame %lf ms", &took) == 1) {
            longest = std::max(longest, took);
            slow += took > Slow ? 1 : 0;
        }
    }
};

/// Of the lines of `log` that the probe wrote, with the motion that each frame showed, or none before the
/// first.
void forEachFrame(const std::string& log,
                  const std::function<void(const Motion*, const std::string&)>& take) {
    const Motion* motion = nullptr;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        for (const Motion& next : Motions) {
            motion = line.find(next.from) != std::string::npos ? &next : motion;
        }
        take(motion, line);
    }
}

std::map<std::string, Frames> framesOfEachMotion(const std::string& log) {
    std::map<std::string, Frames> frames;
    forEachFrame(log, [&](const Motion* motion, const std::string& line) {
        if (motion != nullptr) {
            frames[motion->name].take(line);
        }
    });
    return frames;
}

/// `log` with a line of each mark's text after the line that its place falls in.
std::string withMarks(std::string log, std::vector<std::pair<std::size_t, std::string>> marks) {
    std::ranges::sort(marks, std::greater{});
    for (const auto& [place, text] : marks) {
        const std::size_t end = log.find('\n', place);
        log.insert(end == std::string::npos ? log.size() : end + 1, text + "\n");
    }
    return log;
}

/// From the menu: opens the settings through the side menu, and closes them.
void openTheSettings(const RealGame& game, const VirtualDisplay& display) {
    constexpr stage::Vec2 SideMenu{0.04f, 0.08f};
    constexpr stage::Vec2 SettingsItem{0.12f, 0.23f};
    // A click that the side menu missed closes it again, so the next attempt opens it.
    game.tryUntil("Settings::createPopup", [&] {
        display.click(SideMenu);
        std::this_thread::sleep_for(1s); // Until it has slid in.
        display.click(SettingsItem);
    });
}

/// From the settings, back to the menu, by the back key: their close button stands elsewhere in each shape.
void closeTheSettings(const VirtualDisplay& display) {
    display.pressKey("Escape");
    std::this_thread::sleep_for(2s); // Until they have gone.
}

/// From the menu: opens the strip, spins it with the newcomer's key by a swipe, watches it stop and show
/// its prize, and closes it. Returns the marks of its roll: a second after the swipe, and as it slows from
/// the speed at which its numbers show again, some four seconds and the prize's wait before it pays.
std::vector<std::pair<std::size_t, std::string>> spinTheStrip(const RealGame& game,
                                                              const VirtualDisplay& display) {
    constexpr stage::Vec2 LuckySpin{0.76f, 0.24f};
    constexpr stage::Vec2 StripMiddle{0.5f, 0.6f};
    constexpr stage::Vec2 BackButton{0.05f, 0.92f};
    constexpr auto SlowingSeconds = 4.2s;
    game.tryUntil("Spin::onOpen", [&] { display.click(LuckySpin); });
    std::this_thread::sleep_for(2s); // Until it has come in, and takes a swipe.
    game.tryUntil("Spin::configOnTouchEnded",
                  [&] { display.drag(StripMiddle, StripMiddle - stage::Vec2{0, 0.25f}); });
    std::this_thread::sleep_for(1s);
    std::vector<std::pair<std::size_t, std::string>> marks{{game.errors().size(), StripRolls}};
    std::vector<std::pair<Clock::time_point, std::size_t>> seen;
    await("Spin::spinCompleted", [&] {
        const std::string log = game.errors();
        seen.emplace_back(Clock::now(), log.size());
        return log.find("Spin::spinCompleted") != std::string::npos;
    });
    const auto slowing = std::ranges::find_if(
        seen, [&](const auto& sample) { return sample.first >= seen.back().first - SlowingSeconds; });
    marks.emplace_back(slowing->second, StripSlows);
    // Ready again once the prize has been shown: its jackpot's state is checked a second time.
    await("the strip's prize shown", [&] {
        const std::string log = game.errors();
        return log.find("Spin::checkAndConfigJackPot", log.find("Spin::spinCompleted")) != std::string::npos;
    });
    game.tryUntil("Spin::onClose", [&] { display.click(BackButton); });
    std::this_thread::sleep_for(2s); // Until it has gone.
    return marks;
}

/// The empty window, and then the game from a first launch to the end of a hand, with the machine's own
/// sound: its frames in each motion (the strip's among them, spun from the menu), its CPU where it is still
/// for a while (a popup, the menu with all that moves there and the table as it waits for the player), and
/// its memory at every screen, the settings opened from the menu among them, and at the peak. Where an older
/// build is named, the two take turns, each round in the other order. With VELMORA_BENCH_LOGS naming a
/// folder, each game's log is kept there with the probe's lines and the strip's marks; with
/// VELMORA_PROBE_RESIDENT set too, the probe writes each frame's resident memory, so a megabyte can be traced
/// to the frame and the log line that it came with.
void costOfEachScreen(benchmark::State& state) {
    constexpr double Still = 10;
    const VirtualDisplay display = displayOf(state);
    writeClassArchives(display);
    auto named = builds();
    std::map<std::string, std::vector<double>> figures;
    for ([[maybe_unused]] auto round : state) {
        await("an empty display", [&] { return !display.showsPicture(); });
        const auto [emptyMegabytes, emptyCpus, emptyLongest] = [&] {
            const Process window({"env", "SDL_VIDEODRIVER=x11", std::string("LD_PRELOAD=") + FRAME_PROBE,
                                  EMPTY_WINDOW_SCRIPT});
            await("a picture", [&] { return display.showsPicture(); });
            std::this_thread::sleep_for(1s);
            const double cpus = cpusOver(window, Still);
            Frames frames;
            forEachFrame(window.errors(), [&](const Motion*, const std::string& line) { frames.take(line); });
            return std::tuple(window.megabytes(), cpus, frames.longest);
        }();
        figures["empty window MB"].push_back(emptyMegabytes);
        figures["empty window CPUs"].push_back(emptyCpus);
        figures["empty window longest frame ms"].push_back(emptyLongest);
        for (const auto& [build, script] : named) {
            await("an empty display", [&] { return !display.showsPicture(); });
            const TempFolder data;
            const RealGame game(data, {"--log", "debug", "--size", sizeOf(state)},
                                {"SDL_AUDIODRIVER=", std::string("LD_PRELOAD=") + FRAME_PROBE}, script);
            const auto note = [&](const std::string& name, double value) {
                figures[build + name].push_back(value);
            };
            const auto measure = [&](const std::string& screen, bool still) {
                std::this_thread::sleep_for(2s); // Until it has come in.
                if (still) {
                    note(screen + " CPUs ratio", cpusOver(game, Still) / emptyCpus);
                }
                note(screen + " MB above", game.megabytes() - emptyMegabytes);
            };
            await("a picture", [&] { return display.showsPicture(); });
            note("launch scene MB above", game.megabytes() - emptyMegabytes);
            game.awaitLog("PopupConfirm::createPopup");
            measure("popup", true);
            game.tryUntil("MainComponents::showMenu", [&] { display.click({0.38f, 0.32f}); });
            measure("menu", true);
            openTheSettings(game, display);
            measure("settings", false);
            closeTheSettings(display);
            const auto marks = spinTheStrip(game, display);
            game.tryUntil("Tournaments::onVisible", [&] { display.click({0.5f, 0.42f}); });
            game.tryUntil("Tournaments::openGameScene", [&] { display.click({0.4f, 0.45f}); });
            game.awaitLog("GameScene::openCard");
            measure("table", true);
            game.foldAndWatch(display);
            measure("end of hand", false);
            note("peak MB above", game.peakMegabytes() - emptyMegabytes);
            if (const char* folder = std::getenv("VELMORA_BENCH_LOGS"); folder != nullptr && *folder != 0) {
                std::ofstream(stage::format("%s/%s%s-%zu.log", folder, build.empty() ? "" : "before-",
                                            sizeOf(state).c_str(), figures[build + "peak MB above"].size()))
                    << withMarks(game.errors(), marks);
            }
            for (const auto& [motion, frames] : framesOfEachMotion(withMarks(game.errors(), marks))) {
                note(motion + " longest frame ms", frames.longest);
                note(motion + " frames over 33 ms", frames.slow);
            }
        }
        std::ranges::reverse(named);
    }
    for (auto& [name, values] : figures) {
        state.counters[name] = name.ends_with("longest frame ms") ? std::ranges::max(values) : median(values);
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

BENCHMARK(costOfEachScreen)->Apply(windows)->Iterations(2)->Unit(benchmark::kSecond);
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
