#include "platform/stage/base/Scheduler.hpp"
#include "qo/core/NoAwait.hpp"
#include "qo/core/PluginManager.hpp"
#include "qo/core/jni/PluginManagerUtils.hpp"
#include "tests/support/qo/JavaHost.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace qo::core;

/// Not inlined, so that its frame is allocated as any real task's is.
[[gnu::noinline]] Task<int> readyTask(int value) {
    co_return value;
}

Task<> awaitReadyTasks(benchmark::State& state) {
    for (auto _ : state) {
        int value = co_await readyTask(1);
        benchmark::DoNotOptimize(value);
    }
}

void awaitingAReadyTask(benchmark::State& state) {
    noAwait(awaitReadyTasks(state));
}
BENCHMARK(awaitingAReadyTask);

/// Every breadcrumb costs this, so it has to stay under 10 µs. The tests' VM checks each JNI call, which the
/// game's does not.
void bridgeRoundTrip(benchmark::State& state) {
    const stage::Scheduler scheduler;
    support::JavaHost host;
    host.stopRecording();
    PluginManager::initializePlugins();
    PluginManagerUtils::addPlugin("FirebaseCrashlytics");

    const std::string tag = "FirebaseCrashlyticsBridgeLog";
    const std::string breadcrumb =
        "void dizazavaz::GameScene::onNewTurn(unsigned int, dizazavaz::PokerOperation)";
    for (auto _ : state) {
        benchmark::DoNotOptimize(PluginManager::getBridge().call(tag, breadcrumb));
    }
}
BENCHMARK(bridgeRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
