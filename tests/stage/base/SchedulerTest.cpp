/*
 * Checks timers and posted functions by advancing a scheduler by hand, so timers never wait for
 * real time. Callbacks made by note() add their name to fired, whose order is then compared.
 */
#include "platform/stage/base/Scheduler.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace stage {
namespace {

using testing::ElementsAre;

struct SchedulerTest : testing::Test {
    Scheduler scheduler;
    std::vector<std::string> fired;

    Scheduler::Callback note(const std::string& name) {
        return [this, name](float) { fired.push_back(name); };
    }
};

TEST_F(SchedulerTest, ALongFrameRunsEveryFixedStepThatFellDue) {
    float total = 0;
    scheduler.schedule(this, "step", Timing::every(0.01f), [&](float step) { total += step; });
    scheduler.schedule(this, "few", {.firstDelay = 0.2f, .interval = 0.01f, .count = 2}, note("few"));
    scheduler.schedule(this, "frame", Timing::everyFrame(), note("frame"));

    // 25 whole steps of 0.01 fit, and 0.005 is left over. "few" falls due at 0.2 and 0.21 and is
    // then used up, while "frame" runs once however long the frame.
    scheduler.advance(0.255f);

    EXPECT_NEAR(total, 0.25f, 1e-5);
    EXPECT_THAT(fired, ElementsAre("few", "few", "frame"));
    EXPECT_FALSE(scheduler.isScheduled(this, "few"));
}

TEST_F(SchedulerTest, AOneShotMayRescheduleItsOwnKey) {
    scheduler.schedule(this, "key", Timing::once(1), note("replaced"));
    scheduler.schedule(this, "key", Timing::once(1), [this](float) {
        scheduler.schedule(this, "key", Timing::once(0), note("second"));
        fired.emplace_back("first");
    });

    // The new timer waits for the next frame, though its delay is 0 and four seconds are left
    // over. Ending the first must not remove it, although they share a key.
    scheduler.advance(5);
    EXPECT_THAT(fired, ElementsAre("first"));
    scheduler.advance(0);
    scheduler.advance(5);
    EXPECT_THAT(fired, ElementsAre("first", "second"));
}

TEST_F(SchedulerTest, ACallbackMayCancelItselfAndTimersDueInTheSameFrame) {
    scheduler.schedule(this, "a", Timing::every(0.1f), [this](float) {
        scheduler.cancelAll(this);
        fired.emplace_back("a");
    });
    scheduler.schedule(this, "b", Timing::once(0.1f), note("b"));

    // Enough for ten turns of "a", but the first one cancels the rest and "b" too.
    scheduler.advance(1);

    EXPECT_THAT(fired, ElementsAre("a"));
}

TEST_F(SchedulerTest, PausedTimeDoesNotCount) {
    scheduler.schedule(this, "key", Timing::once(1), note("due"));
    scheduler.setPaused(this, true);
    scheduler.advance(10);
    scheduler.setPaused(this, false);
    scheduler.advance(0.5f);
    EXPECT_TRUE(fired.empty());
    scheduler.advance(0.5f);
    EXPECT_THAT(fired, ElementsAre("due"));
}

TEST_F(SchedulerTest, FunctionsFromAnotherThreadRunInOrder) {
    constexpr int Count = 1000;
    int next = 0;
    // Declared after next, so the thread is joined before the counter goes.
    const std::jthread poster([&] {
        for (int i = 0; i < Count; ++i) {
            // Only the posting happens on the other thread. The functions run inside runPosted(),
            // so next needs no lock.
            Scheduler::post([&next, i] { EXPECT_EQ(next++, i); });
        }
    });
    while (next < Count) {
        scheduler.runPosted();
    }
}

} // namespace
} // namespace stage
