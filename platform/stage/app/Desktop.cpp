#include "platform/stage/app/Desktop.hpp"

#include "platform/stage/app/DesktopEvents.hpp"
#include "platform/stage/app/Engine.hpp"
#include "platform/stage/app/Options.hpp"
#include "platform/stage/app/StopSignals.hpp"
#include "platform/stage/base/Scheduler.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/storage/DataFolder.hpp"
#include "platform/stage/system/Memory.hpp"

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace stage {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int UsageStatus = 2;

/// After a stall the game goes on from where it was, and does not leap ahead.
constexpr Seconds LongestFrame = 100ms;

/// Until its first scene a game only waits for replies from other threads: a frame at least this often, and
/// one as soon as a reply is posted.
constexpr Seconds StartingFrame = 2ms;

/// A signal does not wake a sleeping loop, which therefore looks up this often.
constexpr auto IdlePatience = 200ms;

void runLoop(Engine& engine, const StopSignals& signals) {
    DesktopEvents events(engine);
    auto lastFrame = Clock::now();
    auto due = lastFrame;
    while (!engine.hasEnded()) {
        events.deliver(engine.wantsFrames() ? 0ms : IdlePatience);
        if (signals.received()) {
            engine.end();
        }
        const auto now = Clock::now();
        engine.runFrame(std::min<Seconds>(now - std::exchange(lastFrame, now), LongestFrame).count());

        const bool starting = SceneManager::current().runningScene() == nullptr;
        due += std::chrono::duration_cast<Clock::duration>(starting ? StartingFrame
                                                                    : Seconds(engine.frameInterval()));
        due = std::max(due, Clock::now());
        if (!starting) {
            std::this_thread::sleep_until(due);
        } else if (Scheduler::awaitPosted(due)) {
            due = Clock::now();
        }
    }
}

int complain(const Product& product, const char* problem, int status = EXIT_FAILURE) {
    std::fprintf(stderr, "%s: %s\n", product.title.c_str(), problem);
    return status;
}

int run(Application& application, const Product& product, const Options& options) {
    if (options.help) {
        std::printf("%s takes these options:\n%s", product.title.c_str(), Options::describe().c_str());
        std::fflush(stdout);
        return EXIT_SUCCESS;
    }
    Window::prepare(); // While the settings are opened and checked.
    setLogLevel(options.logLevel);
    returnLargeBlocksAtOnce();
    const StopSignals signals;
    const std::string dataFolder =
        options.dataFolder ? *options.dataFolder : DataFolder::defaultPath(product.folderName);
    Engine engine(application, {product.assetRoot, dataFolder, {product.title, options.size}});
    const DisplayLossHandler lost([&](const std::string& cause) {
        engine.end();
        engine.enterBackground(); // Saves, as when the window is closed.
        complain(product, (cause + ", and the game was saved").c_str());
    });
    if (!engine.launch()) {
        return complain(product, "The game could not start");
    }
    runLoop(engine, signals);
    return engine.wasUnable() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int runOnDesktop(Application& application, const Product& product, std::span<const std::string> arguments) {
    try {
        return run(application, product, Options::parse(arguments));
    } catch (const UsageError& error) {
        return complain(product, error.what(), UsageStatus);
    } catch (const std::exception& error) {
        return complain(product, error.what());
    }
}

} // namespace stage
