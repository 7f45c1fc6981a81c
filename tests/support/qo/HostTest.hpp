#pragma once

#include "platform/stage/base/Scheduler.hpp"
#include "platform/stage/scene/Screen.hpp"
#include "tests/support/qo/JavaHost.hpp"
#include "tests/support/qo/Started.hpp"
#include "tests/support/stage/LogCapture.hpp"

#include <gmock/gmock.h>

namespace support {

/// The support library started on the real Java host, with a stepped clock, a screen of density 2 and no
/// other part of the engine.
class HostTest : public testing::Test {
protected:
    HostTest();

    /// Shuts the library down while a derived fixture's members are still alive.
    void TearDown() override;

    /// Handles what the Java side has sent so far, as the start of a frame does. No time passes.
    void deliver();

    /// Runs frames of 1/60 s.
    void advance(float seconds);

    /// Delivers until the task has ended, and returns its value. Throws if it needs time or gets no reply.
    template <class T>
    T finish(qo::core::Task<T> task) {
        constexpr int MostRoundTrips = 100;
        const Started started(std::move(task));
        for (int trip = 0; trip < MostRoundTrips && !started.done(); ++trip) {
            deliver();
        }
        return started.get();
    }

    LogCapture log;
    stage::Scheduler scheduler;
    stage::Screen screen{{1080, 720}};
    JavaHost host;
};

} // namespace support
