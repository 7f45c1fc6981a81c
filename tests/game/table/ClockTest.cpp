#include "tests/game/table/TableFixture.hpp"
#include "tests/support/rules/RandomSources.hpp"

#include <thread>

namespace dizazavaz {
namespace {

using support::TablePlayer;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Fold = codeOf(PokerOperation::Fold);

using TurnClock = TableFixture;

TEST_F(TurnClock, TicksFromHalfTimeAndFoldsTheUserOnce) {
    game().setMaxTimeComputing(10);
    user.sitDown();
    user.playOnUntil(TablePlayer::isUsersTurn);
    advance(4.5f);
    EXPECT_THAT(speaker().looping(), IsEmpty());
    advance(5);
    EXPECT_THAT(speaker().looping(), ElementsAre("clock.mp3"));
    EXPECT_TRUE(game().isPlayerPlaying(UserSeat));

    advance(0.8f);
    EXPECT_THAT(records().seats[UserSeat].historyOperation, ElementsAre(Fold));
    EXPECT_THAT(speaker().looping(), IsEmpty());
    EXPECT_THAT(offered(), IsEmpty());
}

TEST_F(TurnClock, StandsStillInTheSettingsAndThenRunsToTheNewLimit) {
    user.sitDown();
    user.playOnUntil(TablePlayer::isUsersTurn);
    advance(15);
    tap("btn_settings");
    advance(60);
    tap("short_time");
    pressBack();
    ASSERT_EQ(game().getMaxTimeComputing(), 30u);
    advance(14);
    EXPECT_TRUE(game().isPlayerPlaying(UserSeat));
    advance(2);
    EXPECT_FALSE(game().isPlayerPlaying(UserSeat));
}

TEST_F(TurnClock, TicksOnlyWhileItRuns) {
    user.sitDown();
    user.playOnUntil(TablePlayer::isUsersTurn);
    const auto ticks = [this] { return !speaker().looping().empty(); };
    advance(11);
    ASSERT_TRUE(ticks());
    tap("btn_settings");
    EXPECT_FALSE(ticks()) << "under the settings";
    pressBack();
    advance(0.5f);
    EXPECT_TRUE(ticks());

    pressBack();
    EXPECT_FALSE(ticks()) << "asked whether to leave";
    tap("btn_no");
    advance(0.5f);
    EXPECT_THAT(speaker().looping(), ElementsAre("clock.mp3"));

    tap(offered().at(0));
    EXPECT_FALSE(ticks()) << "once the user has answered";
}

TEST_F(TurnClock, StopsTickingWhenTheTableIsLeft) {
    user.sitDown();
    user.playOnUntil(TablePlayer::isUsersTurn);
    advance(11);
    ASSERT_THAT(speaker().looping(), ElementsAre("clock.mp3"));
    pressBack();
    tap("btn_yes");
    finishFade();
    EXPECT_THAT(speaker().looping(), IsEmpty());
}

TEST_F(TurnClock, ADecisionThatWasDueAfterTheLimitIsNeverApplied) {
    game().setMaxTimeComputing(2);
    user.sitDown();
    int expiries = 0;
    while (expiries < 5) {
        user.playOnUntil([] {
            return game().getTurn() > 0 && game().isTurnDealt() && !game().isNewTurn() &&
                   game().getCurrentPlayerId() != UserSeat;
        });
        const unsigned seat = game().getCurrentPlayerId();
        const PlayerMetaData before = records();
        const auto start = now;
        ASSERT_TRUE(advanceUntil([&] { return records() != before; }));

        for (unsigned other = 0; other < SeatCount; ++other) {
            ASSERT_EQ(records().seats[other].historyOperation.size(),
                      before.seats[other].historyOperation.size() + (other == seat ? 1 : 0));
        }
        const PlayerMetaData after = records();
        expiries += now - start > std::chrono::seconds(2) && !game().isPlayerPlaying(seat) ? 1 : 0;
        advance(0.1f);
        ASSERT_EQ(records().seats[seat].historyOperation, after.seats[seat].historyOperation);
    }
}

TEST_F(TurnClock, NoFrameWaitsForASlowThreadWhoseDecisionIsThenThrownAway) {
    user.sitDown();
    user.playOnUntil([] {
        return game().getTurn() == 1 && game().isTurnDealt() && game().getCurrentPlayerId() != UserSeat;
    });
    const unsigned seat = game().getCurrentPlayerId();

    std::promise<void> goOn;
    const support::ScopedRandom slowWorker(
        [engineThread = std::this_thread::get_id(), gate = goOn.get_future().share()] {
            if (std::this_thread::get_id() != engineThread) {
                gate.wait();
            }
            return 1u;
        });
    for (int frame = 0; frame < 30 * 60; ++frame) {
        engine().runFrame(Frame, stage::Engine::Output::Undrawn);
    }
    EXPECT_TRUE(game().isPlayerPlaying(seat));

    goOn.set_value();
    advance(0.8f);
    for (unsigned other = 0; other < SeatCount; ++other) {
        EXPECT_EQ(records().seats[other].historyOperation,
                  other == seat ? std::vector{Fold} : std::vector<int>{});
    }
}

} // namespace
} // namespace dizazavaz
