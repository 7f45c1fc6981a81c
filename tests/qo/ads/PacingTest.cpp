/*
 * Checks the helpers that pace ads: a cap that holds for a time, a request shared by its callers,
 * and an attempt repeated after growing pauses. Time passes as the tests advance it, so they can
 * look at the moments just before and just after a limit. Several cases also end a run early or
 * drop its owner, to prove that a late timer does no harm.
 */
#include "qo/ads/AsyncHelper.hpp"
#include "qo/ads/Capper.hpp"
#include "qo/ads/Retrier.hpp"
#include "tests/support/qo/HostTest.hpp"

namespace qo::ads {
namespace {

using support::Started;
using testing::ElementsAre;
using Pacing = support::HostTest;

TEST_F(Pacing, ACapEndsWithItsFirstTimerAndALockIsApartFromIt) {
    Capper capper(5);
    capper.cap();
    advance(3);
    // The second cap at 3 s doesn't prolong the first, and unlock doesn't lift it: at 4.9 s it
    // still holds, at 5.1 s it is over.
    capper.cap();
    capper.unlock();
    advance(1.9f);
    EXPECT_TRUE(capper.isCapped());
    advance(0.2f);
    EXPECT_FALSE(capper.isCapped());

    capper.lock();
    advance(5);
    EXPECT_TRUE(capper.isCapped());
    capper.unlock();
    EXPECT_FALSE(capper.isCapped());

    for (const float seconds : {0.0f, -30.0f}) {
        Capper instant(seconds);
        instant.cap();
        EXPECT_FALSE(instant.isCapped()) << seconds;
    }
    EXPECT_THAT(log.take(stage::AssertionTag), testing::IsEmpty());
}

// The name is taken by value, as the coroutine goes on after the caller's temporary string is
// gone.
core::Task<> askTwice(AsyncHelper<int>& helper, std::vector<std::string>& steps, std::string name) {
    for (int i = 0; i < 2; ++i) {
        const int answer = co_await helper.process([&] { steps.push_back(name + " asks"); },
                                                   [&](int) { steps.push_back(name + " finalizes"); });
        steps.push_back(name + " gets " + std::to_string(answer));
    }
}

TEST_F(Pacing, CallersShareOneRequestAndMayStartTheNextFromItsAnswer) {
    AsyncHelper<int> helper;
    std::vector<std::string> steps;
    core::noAwait(askTwice(helper, steps, "a"));
    core::noAwait(askTwice(helper, steps, "b"));
    // The helper is idle again before the callers get their answer, so the first asks anew at once
    // while the second still gets 1. The second then joins that new request and never asks itself.
    helper.resolve(1);
    EXPECT_TRUE(helper.isProcessing());
    helper.resolve(2);
    EXPECT_FALSE(helper.isProcessing());
    EXPECT_THAT(steps, ElementsAre("a asks", "a finalizes", "a gets 1", "a asks", "b gets 1", "a finalizes",
                                   "a gets 2", "b gets 2"));
}

TEST_F(Pacing, ARequestThatThrowsOrIsAbandonedLeavesTheHelperIdle) {
    AsyncHelper<int> helper;
    EXPECT_THROW(finish(helper.process([] { throw std::range_error("unsendable"); })), std::range_error);
    EXPECT_FALSE(helper.isProcessing());

    core::noAwait(helper.process([] {}));
    // Drops the request that nobody will answer; the next one must then start afresh instead of
    // joining it.
    core::abandonUnawaitedTasks();
    EXPECT_EQ(finish(helper.process([&] { helper.resolve(7); })), 7);
}

core::Task<bool> answer(bool value) {
    co_return value;
}

TEST_F(Pacing, ARetrierDoublesItsPauseUpToTheMaximumUntilItSucceeds) {
    constexpr float Step = 1.0f / 16;
    const std::vector<float> expected{1, 2, 4, 8, 16, 32, 64, 64};
    std::vector<float> pauses;
    float waited = 0;
    const auto attempt = [&] {
        pauses.push_back(std::exchange(waited, 0));
        return answer(pauses.size() == expected.size());
    };
    Retrier retrier(1, 2, 64);
    const Started retrying(retrier.process(attempt));
    EXPECT_TRUE(Started(retrier.process(attempt)).done());
    while (!retrying.done() && waited < 100) {
        waited += Step;
        scheduler.advance(Step);
    }
    ASSERT_EQ(pauses.size(), expected.size());
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        // A pause may last up to a second longer than its nominal length, with one step of slack
        // either way: the first passes from 0.9375 to 2.0625 s.
        EXPECT_NEAR(pauses[i], expected[i] + 0.5f, 0.5f + Step) << i;
    }
}

TEST_F(Pacing, AStopEndsOneRunAndATimerMayOutliveItsOwner) {
    int attempts = 0;
    // The answer is false at each attempt here, so a run ends by a stop or with its retrier.
    const auto attempt = [&] { return answer(++attempts < 0); };
    auto retrier = std::make_unique<Retrier>(1, 100, 100);
    const Started stopped(retrier->process(attempt));
    retrier->stop();
    advance(2.1f);
    EXPECT_TRUE(stopped.done());
    EXPECT_EQ(attempts, 0);

    retrier->stop();
    const Started orphaned(retrier->process(attempt));
    // One attempt falls into these 2.1 s, and the next would come 100 s later. By then the retrier
    // is gone, so its timer has to end the run without a second attempt.
    advance(2.1f);
    retrier.reset();
    std::make_unique<Capper>(1)->cap();
    scheduler.advance(102);
    EXPECT_TRUE(orphaned.done());
    EXPECT_EQ(attempts, 1);
}

} // namespace

} // namespace qo::ads
