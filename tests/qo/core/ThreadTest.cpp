/*
 * Passes jobs between the library's thread and the UI thread and checks where and when they run. A
 * job for the library waits until deliver() runs it, unless its Thread object has recorded the
 * calling thread. UI jobs run on another thread, so the tests need a point to wait at before
 * reading results: runOnUiThreadAndWait or a latch.
 */
#include "qo/core/Thread.hpp"

#include "qo/core/ThreadImplNative.hpp"
#include "qo/core/jni/JniUtils.hpp"
#include "tests/support/qo/HostTest.hpp"

#include <latch>

namespace qo::core {
namespace {

using namespace testing;

using Threads = support::HostTest;

TEST_F(Threads, WorkForTheLibraryWaitsForAFrameUnlessItsThreadWasRecorded) {
    int runs = 0;
    EXPECT_FALSE(Thread::isLibraryThread());
    EXPECT_FALSE(Thread::runOnLibraryThread([&] { ++runs; }));
    EXPECT_EQ(runs, 0);
    deliver();
    EXPECT_EQ(runs, 1);

    // After initialize() on this thread, a job posted from here runs at once and takes runs from 1
    // to 2. The same call from another thread returns false and leaves the count at 2.
    ThreadImplNative recorded;
    recorded.initialize();
    EXPECT_TRUE(recorded.runOnLibraryThread([&] { ++runs; }));
    std::thread([&] { EXPECT_FALSE(recorded.runOnLibraryThread([&] { ++runs; })); }).join();
    EXPECT_EQ(runs, 2);
}

TEST_F(Threads, UiJobsRunInOrderAndAtOnceWhenAlreadyThere) {
    std::string order;
    EXPECT_FALSE(Thread::isMainThread());
    Thread::runOnMainThread([&] {
        // Already on the UI thread, so both calls run in place: 'a', then 'b' without the thread
        // waiting for itself. The exception that follows is logged, and the thread lives on to add
        // 'c'.
        EXPECT_TRUE(Thread::runOnMainThread([&] { order += 'a'; }));
        runOnUiThreadAndWait([&] { order += 'b'; });
        throw std::runtime_error("must not reach Java");
    });
    runOnUiThreadAndWait([&] { order += Thread::isMainThread() ? 'c' : '?'; });

    EXPECT_EQ(order, "abc");
    EXPECT_THAT(log.take(stage::LogLevel::Error), ElementsAre(HasSubstr("must not reach Java")));
    EXPECT_THROW(runOnUiThreadAndWait([] { throw std::out_of_range("for the caller"); }), std::out_of_range);
}

TEST_F(Threads, DelayedUiJobsRunWhenDueAndStrayCallbacksDoNothing) {
    std::string order;
    // The latch orders the UI thread's writes to order before the read below.
    std::latch bothRan(2);
    const auto job = [&](char name) {
        return [&, name] {
            order += Thread::isMainThread() ? name : '?';
            bothRan.count_down();
        };
    };
    // Posted first, this job has id 1, which callBack(1) uses at the end to run it without waiting
    // the hour.
    Thread::runOnMainThreadDelayed([&] { order += 'x'; }, 3600);
    Thread::runOnMainThreadDelayed(job('a'), 0);
    Thread::runOnMainThreadDelayed(job('b'), 0.01F);
    bothRan.wait();

    JniUtils::callStaticVoidMethod("com/qo/ThreadKt", "qo_runOnMainThreadCallback", "()V");
    const auto callBack = [](int id) {
        JniUtils::callStaticVoidMethod("com/qo/ThreadKt", "qo_runOnMainThreadDelayedCallback", "(I)V", id);
    };
    for (const int id : {0, 2, 3, 99}) {
        callBack(id);
    }
    EXPECT_EQ(order, "ab");

    callBack(1);
    EXPECT_EQ(order, "abx");
}

TEST_F(Threads, ManyThreadsCanPostBothWaysAtOnce) {
    constexpr int Posters = 4;
    constexpr int JobsEach = 200;
    int onUiThread = 0;
    int onLibraryThread = 0;
    const auto post = [&] {
        for (int job = 0; job < JobsEach; ++job) {
            Thread::runOnMainThread([&] {
                ++onUiThread;
                Thread::runOnLibraryThread([&] { ++onLibraryThread; });
            });
        }
    };
    std::vector<std::jthread> posters;
    for (int poster = 0; poster < Posters; ++poster) {
        posters.emplace_back(post);
    }
    // Clearing the vector joins the posters, so all 800 UI jobs are queued. The empty UI job then
    // waits behind them, and deliver() runs the library jobs they posted. In another order the
    // counts could be read too early.
    posters.clear();
    runOnUiThreadAndWait([] {});
    deliver();

    EXPECT_EQ(onUiThread, Posters * JobsEach);
    EXPECT_EQ(onLibraryThread, Posters * JobsEach);
}

} // namespace
} // namespace qo::core
