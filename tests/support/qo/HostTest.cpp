/*
 * Starts the plugin library on the Java host and moves it on in steps, each of which delivers
 * messages first and then lets time pass.
 */
#include "tests/support/qo/HostTest.hpp"

#include "qo/core/PluginManager.hpp"

#include <cmath>

namespace support {

HostTest::HostTest() {
    qo::core::PluginManager::initializePlugins();
    // Drops what starting up has caused, so that a test sees just its own traffic.
    host.takeTraffic();
    log.take("host");
}

void HostTest::TearDown() {
    qo::core::PluginManager::shutDown();
}

void HostTest::deliver() {
    host.settle();
    scheduler.runPosted();
}

void HostTest::advance(float seconds) {
    constexpr float FramesPerSecond = 60;
    // Rounds to whole frames: 0.5 s gives 30, and 0.005 s gives none.
    for (long frames = std::lround(seconds * FramesPerSecond); frames > 0; --frames) {
        deliver();
        scheduler.advance(1 / FramesPerSecond);
    }
}

} // namespace support
