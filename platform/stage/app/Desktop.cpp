#include "platform/stage/app/Desktop.hpp"

#include "platform/stage/app/DesktopEvents.hpp"
#include "platform/stage/app/Engine.hpp"
#include "platform/stage/app/Options.hpp"
#include "platform/stage/app/StopSignals.hpp"
#include "platform/stage/storage/DataFolder.hpp"

#include <malloc.h>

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

/// A signal does not wake a sleeping loop, which therefore looks up this often.
constexpr auto IdlePatience = 200ms;

/// Left to itself, the allocator learns to keep blocks as large as a decoded sheet or track once they are
/// freed.
void returnLargeBlocksToTheSystem() {
    constexpr int LargeBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBytes);
}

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

        due += std::chrono::duration_cast<Clock::duration>(Seconds(engine.frameInterval()));
        due = std::max(due, Clock::now());
        std::this_thread::sleep_until(due);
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
    setLogLevel(options.logLevel);
    returnLargeBlocksToTheSystem();
    const StopSignals signals;
    const std::string dataFolder =
        options.dataFolder ? *options.dataFolder : DataFolder::defaultPath(product.folderName);
    Engine engine(application, {product.assetRoot, dataFolder, {product.title, options.size}});
    if (!engine.launch()) {
        return complain(product, "The game could not start");
    }
    runLoop(engine, signals);
    return EXIT_SUCCESS;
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
