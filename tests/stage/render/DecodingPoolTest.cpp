#include "platform/stage/render/DecodingPool.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace stage {
namespace {

// However many pictures are asked for at once, no more than its workers decode side by side; each result,
// or what the decoding threw, reaches its future; and what was asked before the pool ends is done.
TEST(DecodingPool, RunsAtMostItsWorkersAtOnceAndFinishesWhatItWasAsked) {
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    std::vector<std::future<int>> results;
    std::future<int> failing;
    {
        DecodingPool pool(2);
        for (int i = 0; i < 8; ++i) {
            results.push_back(pool.submit([&, i] {
                const int now = ++running;
                for (int seen = most; seen < now && !most.compare_exchange_weak(seen, now);) {
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                --running;
                return i * i;
            }));
        }
        failing = pool.submit([]() -> int { throw std::runtime_error("damaged"); });
    }
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(results[i].wait_for(std::chrono::seconds(0)), std::future_status::ready) << i;
        EXPECT_EQ(results[i].get(), i * i);
    }
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_GE(most, 1);
    EXPECT_LE(most, 2);
}

// A sheet that the frame waits for is decoded before the pictures asked for ahead, in the order asked.
TEST(DecodingPool, RunsWhatTheFrameWaitsForBeforeWhatIsDecodedAhead) {
    std::promise<void> open;
    std::vector<std::string> order;
    std::mutex mutex;
    {
        DecodingPool pool(1);
        const auto note = [&](std::string name) {
            return [&, name] {
                const std::scoped_lock lock(mutex);
                order.push_back(name);
            };
        };
        pool.submit([gate = open.get_future().share()] { gate.wait(); });
        for (const char* name : {"ahead 1", "ahead 2"}) {
            pool.submit(note(name));
        }
        for (const char* name : {"now 1", "now 2"}) {
            pool.submit(note(name), DecodingPool::Wait::Now);
        }
        open.set_value();
    }
    EXPECT_THAT(order, testing::ElementsAre("now 1", "now 2", "ahead 1", "ahead 2"));
}

// Awaited, it returns only once the job that runs and those that wait behind it are done; a pool that was
// never asked for anything has nothing to await.
TEST(DecodingPool, AwaitingItsWorkersReturnsOnceEveryJobAskedForIsDone) {
    DecodingPool unused(1);
    unused.awaitIdle();

    DecodingPool pool(1);
    std::promise<void> open;
    std::future<void> first = pool.submit([gate = open.get_future().share()] { gate.wait(); });
    std::future<void> second = pool.submit([] {});
    std::jthread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        open.set_value();
    });
    pool.awaitIdle();
    EXPECT_EQ(first.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(second.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

} // namespace
} // namespace stage
