/*
 * Tests the coroutine tasks and what they wait on: delays, callbacks turned into awaitables, and
 * joins of several children. A task does nothing until it is started, either by an awaiter, by
 * Started, which keeps the result for the test, or by noAwait, which lets it run unattended and
 * logs its failure. Time moves only when the scheduler is advanced, so the order of letters in a
 * string can be predicted exactly.
 */
#include "qo/core/Task.hpp"

#include "platform/stage/base/Scheduler.hpp"
#include "qo/core/Delay.hpp"
#include "qo/core/LambdaAwaiter.hpp"
#include "qo/core/When.hpp"
#include "tests/support/qo/Started.hpp"
#include "tests/support/stage/LogCapture.hpp"

#include <gmock/gmock.h>

#include <optional>
#include <thread>

namespace qo::core {
namespace {

using namespace testing;
using support::Started;

// Completes without ever waiting. The value is moved out, so move-only types work as well.
template <class T>
Task<T> ready(T value) {
    co_return value;
}

// Holds only a reference, so the awaiter has to outlive the task.
template <class T>
Task<T> waitFor(const LambdaAwaiter<T>& awaiter) {
    co_return co_await awaiter;
}

// Here the awaiter lives in the coroutine's frame, so destroying the task destroys the awaiter as
// well.
template <class T>
Task<T> waitForOwn(typename LambdaAwaiter<T>::Function function) {
    co_return co_await LambdaAwaiter<T>(std::move(function));
}

Task<> failAfter(float seconds) {
    co_await Delay(seconds);
    throw std::out_of_range("failed on purpose");
}

/// Starts a task that stays its caller's to destroy.
template <class T>
std::optional<Task<T>> startOwned(Task<T> task) {
    // Starts the body by hand with a continuation that does nothing. Ownership stays with the
    // returned task, so resetting it destroys the coroutine even while it is suspended.
    task.await_suspend(std::noop_coroutine()).resume();
    return task;
}

class Tasks : public Test {
protected:
    // Tasks left suspended point back into this fixture, so they have to go before its members are
    // destroyed.
    ~Tasks() override { abandonUnawaitedTasks(); }

    Task<> noteAfter(float seconds, char name) {
        co_await Delay(seconds);
        order += name;
    }

    /// Its text is long enough to be on the heap, where the sanitizer sees a use after the function has gone.
    auto child(float seconds, char name) {
        return [this, seconds, text = std::string(100, name)]() -> Task<> {
            co_await Delay(seconds);
            order += text.back();
        };
    }

    auto errors() { return log.take(stage::LogLevel::Error); }

    support::LogCapture log;
    stage::Scheduler scheduler;
    std::string order;
};

TEST_F(Tasks, ATaskThatIsNeverAwaitedRunsNothingAndFreesItsArguments) {
    const auto argument = std::make_shared<int>();
    // The argument was copied into the task, and a use count of 1 afterwards shows that dropping
    // the unstarted task released that copy.
    std::ignore = ready(argument);
    std::ignore = noteAfter(0, 'a');

    EXPECT_EQ(argument.use_count(), 1);
    EXPECT_EQ(order, "");
}

TEST_F(Tasks, AMillionReadyTasksInARowDoNotGrowTheStack) {
    const Started sum([]() -> Task<int> {
        int total = 0;
        for (int i = 0; i < 1'000'000; ++i) {
            // If each finished task resumed its awaiter by a nested call, the stack would overflow
            // long before the end of the loop.
            total += *co_await ready(std::make_unique<int>(1));
        }
        co_return total;
    }());
    EXPECT_EQ(sum.get(), 1'000'000);
}

TEST_F(Tasks, AnExceptionGoesToTheAwaiterOrElseToTheLog) {
    const Started awaited(failAfter(1));
    noAwait(failAfter(1));
    // This lambda contains no co_await or co_return, so it is an ordinary function and throws
    // while noAwait is calling it. That is why its line is logged before the one of the task that
    // fails after a second.
    noAwait([]() -> Task<> { throw std::logic_error("before there was a task"); });
    scheduler.advance(1);

    EXPECT_THROW(awaited.get(), std::out_of_range);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("before there was a task"), HasSubstr("failed on purpose")));
}

TEST_F(Tasks, WaitersShareOneOperationAndResumeInOrderWithACopyEach) {
    std::vector<LambdaAwaiter<std::string>::Resolver> resolvers;
    // The function runs when the first waiter arrives, not on construction, and runs only once
    // however many waiters join.
    const LambdaAwaiter<std::string> awaiter([&](auto resolve) { resolvers.push_back(resolve); });
    const auto join = [&](char name) {
        // The name is captured by value because the task may resume after join has returned.
        noAwait([&, name]() -> Task<> {
            const std::string value = co_await awaiter;
            order += name + value;
        });
    };
    EXPECT_THAT(resolvers, IsEmpty());
    join('a');
    join('b');
    ASSERT_THAT(resolvers, SizeIs(1));

    resolvers[0]("1");
    // The first answer counts, so "2" is ignored. Waiter c joins afterwards and gets the stored
    // "1" at once.
    resolvers[0]("2");
    join('c');
    EXPECT_EQ(order, "a1b1c1");
    EXPECT_THAT(resolvers, SizeIs(1));
}

TEST_F(Tasks, AFunctionOutlivesTheAwaiterThatItsOwnAnswerDestroys) {
    noAwait([&]() -> Task<> {
        // Calling resolve resumes the waiter right there, which destroys this temporary awaiter
        // while its function is still running. The function then reads its captured text, so it
        // must have been kept alive separately. The waiter's letter comes first, hence "ab".
        co_await LambdaAwaiter<>([this, text = std::string(100, 'b')](auto resolve) {
            resolve();
            order += text.back();
        });
        order += 'a';
    });
    EXPECT_EQ(order, "ab");
}

TEST_F(Tasks, AFunctionThatThrowsFailsItsWaiterUnlessItHasAnswered) {
    // An exception before any answer is rethrown in the waiter. After an answer the waiter already
    // has its result, so the exception can only be logged.
    const Started failed(waitForOwn<int>([](auto) { throw std::out_of_range("early"); }));
    const Started answered(waitForOwn<int>([](auto resolve) {
        resolve(1);
        throw std::out_of_range("late");
    }));

    EXPECT_THROW(failed.get(), std::out_of_range);
    EXPECT_EQ(answered.get(), 1);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("late")));
}

TEST_F(Tasks, ADestroyedWaiterIsNotResumed) {
    LambdaAwaiter<>::Resolver resolve;
    const auto keepResolver = [&](auto resolver) { resolve = resolver; };
    // The waiter is gone before the answer arrives, so the resolver that was kept has nobody to
    // resume and must do nothing.
    startOwned(waitForOwn<void>(keepResolver)).reset();
    resolve();

    const LambdaAwaiter<> shared(keepResolver);
    std::optional<Task<>> second;
    noAwait([&]() -> Task<> {
        co_await shared;
        // The first waiter destroys the second while the answer is still being handed out. The
        // second must be skipped, and the third must still get its turn.
        second.reset();
    });
    second = startOwned(waitFor(shared));
    const Started third(waitFor(shared));
    resolve();
    EXPECT_TRUE(third.done());
}

TEST_F(Tasks, AResolverOnAnotherThreadMayRaceWithJoiningWaiters) {
    for (int round = 0; round < 200; ++round) {
        std::jthread resolver;
        // The thread starts inside the first co_await, so the answer may come before, during or
        // after the second waiter joins. Many short rounds make different timings likely.
        const LambdaAwaiter<int> awaiter([&](auto resolve) { resolver = std::jthread(resolve, round); });
        const Started first(waitFor(awaiter));
        const Started second(waitFor(awaiter));
        // Waiting for the thread here ensures that the answer has been given before the results
        // are read.
        resolver.join();
        ASSERT_EQ(first.get(), round);
        ASSERT_EQ(second.get(), round);
    }
}

TEST_F(Tasks, DelaysRunSideBySideAndOneAfterAnother) {
    noAwait(noteAfter(0, '0'));
    noAwait(noteAfter(1.5, 'x'));
    noAwait([&]() -> Task<> {
        for (const char name : {'a', 'b'}) {
            co_await Delay(1);
            order += name;
        }
    });
    // These are the states at 0, 0.5, 1, 1.5 and 2 seconds. A delay of zero ends at once, x runs
    // alongside the loop, and b comes at 2 because its delay starts only when the first has ended.
    for (const char* expected : {"0", "0", "0a", "0ax", "0axb"}) {
        EXPECT_EQ(order, expected);
        scheduler.advance(0.5);
    }
}

TEST_F(Tasks, ADestroyedDelayCancelsItsTimer) {
    startOwned(noteAfter(1, 'a')).reset();
    scheduler.advance(2);
    EXPECT_EQ(order, "");
}

TEST_F(Tasks, ANegativeDelayIsReportedAndEndsWithTheNextFrame) {
    noAwait(noteAfter(-1, 'a'));
    // The bad value is reported as an assertion, yet the task is neither failed nor resumed at
    // once. It goes on with the next frame, however short that is.
    EXPECT_THAT(log.take(stage::AssertionTag), ElementsAre(HasSubstr("core/Delay")));
    EXPECT_EQ(order, "");
    scheduler.advance(0.01F);
    EXPECT_EQ(order, "a");
}

TEST_F(Tasks, AJoinEndsWhenEnoughHaveFinishedAndTheRestRunOn) {
    struct Case {
        bool waitsForAll;
        float first;
        float second;
        const char* order;
    };
    // The exclamation mark shows where the join ended. With delays of 2 and 1, whenAny gives
    // "b!a": b finishes at 1, the join ends, and a still completes at 2. With two zero delays it
    // ends after a, and b runs all the same.
    for (const Case& each : {Case{false, 1, 2, "a!b"},
                             {false, 2, 1, "b!a"},
                             {false, 0, 1, "a!b"},
                             {false, 0, 0, "a!b"},
                             {true, 1, 2, "ab!"},
                             {true, 2, 1, "ba!"},
                             {true, 0, 0, "ab!"}}) {
        order.clear();
        noAwait([&]() -> Task<> {
            // These closures die with this body, which for whenAny ends before the slower child
            // does, so the join must keep copies of its own.
            const auto a = child(each.first, 'a');
            const auto b = child(each.second, 'b');
            co_await (each.waitsForAll ? whenAll(a, b) : whenAny(a, b));
            order += '!';
        });
        scheduler.advance(1);
        scheduler.advance(1);
        EXPECT_EQ(order, each.order) << each.waitsForAll << ' ' << each.first << ' ' << each.second;
    }
}

TEST_F(Tasks, AChildThatThrowsNeitherWinsARaceNorHangsAJoin) {
    const auto failing = [] { return failAfter(0); };
    const Started race(whenAny(failing, child(1, 'a')));
    const Started join(whenAll(failing, child(1, 'b')));
    // If every child fails there is no winner left to wait for, so the race has to end anyway.
    EXPECT_TRUE(Started(whenAny(failing, failing)).done());
    EXPECT_FALSE(race.done() || join.done());

    scheduler.advance(1);
    EXPECT_TRUE(race.done() && join.done());
    // One failure comes from the race, one from the join and two from the race in which both
    // children fail.
    EXPECT_THAT(errors(), AllOf(SizeIs(4), Each(HasSubstr("failed on purpose"))));
}

} // namespace
} // namespace qo::core
