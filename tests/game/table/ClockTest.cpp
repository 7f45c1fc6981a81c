/*
 * Runs the table's turn clock frame by frame and checks its two effects: the ticking, which starts
 * at half the limit and ends when the turn is answered, held up or left, and the fold of a seat
 * that lets the limit pass. Two tests turn to the computer players, whose decision must change
 * nothing once the limit has passed and whose thread must not hold up a frame. Gate keeps the last
 * of these from hanging if a frame does wait.
 */
#include "tests/game/table/TableFixture.hpp"
#include "tests/support/rules/RandomSources.hpp"

#include <condition_variable>
#include <future>
#include <mutex>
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
    // With a limit of 10 s the checks fall at 4.5 s, before half time, at 9.5 s, still in time,
    // and at 10.3 s, after the limit.
    advance(4.5f);
    EXPECT_THAT(speaker().looping(), IsEmpty());
    advance(5);
    EXPECT_THAT(speaker().looping(), ElementsAre("clock.mp3"));
    EXPECT_TRUE(game().isPlayerPlaying(UserSeat));

    advance(0.8f);
    // Exactly one entry, so the expired clock has not folded the seat a second time.
    EXPECT_THAT(records().seats[UserSeat].historyOperation, ElementsAre(Fold));
    EXPECT_THAT(speaker().looping(), IsEmpty());
    EXPECT_THAT(offered(), IsEmpty());
}

TEST_F(TurnClock, StandsStillInTheSettingsAndThenRunsToTheNewLimit) {
    user.sitDown();
    user.playOnUntil(TablePlayer::isUsersTurn);
    // These 15 s count, the 60 s under the settings do not. Against the new limit of 30 s, 14 more
    // make 29 and the user is still in; another 2 make 31 and the user is out.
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
    advance(1); // The popups take the back key once they have come in.
    pressBack();
    advance(0.5f);
    EXPECT_TRUE(ticks());

    pressBack();
    EXPECT_FALSE(ticks()) << "asked whether to leave";
    advance(1);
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
    // Each round waits for a computer player's turn, notes the records and runs until they change.
    // Rounds in which the seat decides in time are checked too but not counted, so the loop goes
    // on until five seats have run out of time.
    while (expiries < 5) {
        user.playOnUntil([] {
            return game().getTurn() > 0 && game().isTurnDealt() && !game().isNewTurn() &&
                   game().getCurrentPlayerId() != UserSeat;
        });
        // Kept from before the change, because the turn may have passed on by the time the records
        // differ.
        const unsigned seat = game().getCurrentPlayerId();
        const PlayerMetaData before = records();
        const auto start = now;
        ASSERT_TRUE(advanceUntil([&] { return records() != before; }));

        for (unsigned other = 0; other < SeatCount; ++other) {
            // The first change must be one operation more for the seat whose turn it was, and none
            // for the others.
            ASSERT_EQ(records().seats[other].historyOperation.size(),
                      before.seats[other].historyOperation.size() + (other == seat ? 1 : 0));
        }
        const PlayerMetaData after = records();
        // A fold counts as an expiry only if it came more than the limit of 2 s after the turn was
        // noticed; a quicker one was the player's own decision.
        expiries += now - start > std::chrono::seconds(2) && !game().isPlayerPlaying(seat) ? 1 : 0;
        // Leaves time for a late decision to arrive. If it were applied, the seat's history would
        // grow beyond the fold.
        advance(0.1f);
        ASSERT_EQ(records().seats[seat].historyOperation, after.seats[seat].historyOperation);
    }
}

/// Opens a gate once, from whichever side comes first: the test, or a watchdog that finds the test still held
/// up long after it should have passed the gate. A frame that waits for a thread held at the gate would
/// otherwise wait for ever.
class Gate {
public:
    // The condition never holds, so the wait ends either when the patience is used up or when a
    // stop is requested. Only the first case marks the gate as forced. The mutex guards nothing
    // and is there because the wait needs a lock.
    explicit Gate(std::chrono::seconds patience)
        : watchdog_([this, patience](const std::stop_token& stop) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              std::condition_variable_any().wait_for(lock, stop, patience, [] { return false; });
              if (!stop.stop_requested()) {
                  forced_ = true;
                  open();
              }
          }) {}

    // Frees a thread that still waits, even when a failed assertion leaves the test early.
    ~Gate() { open(); }

    std::shared_future<void> waiter() const { return opened_; }

    /// Whether the watchdog had to open it.
    bool open() {
        // The stop request ends the watchdog's wait, so its join need not last the whole patience.
        // The test and the watchdog may both get here, and a second set_value would throw, hence
        // the call_once.
        watchdog_.request_stop();
        std::call_once(once_, [this] { promise_.set_value(); });
        return forced_;
    }

private:
    std::promise<void> promise_;
    std::shared_future<void> opened_ = promise_.get_future().share();
    std::once_flag once_;
    std::atomic<bool> forced_ = false;
    // Declared last, so that its thread starts after the members it uses exist and is joined
    // before they are destroyed.
    std::jthread watchdog_;
};

TEST_F(TurnClock, NoFrameWaitsForASlowThreadWhoseDecisionIsThenThrownAway) {
    user.sitDown();
    user.playOnUntil([] {
        return game().getTurn() == 1 && game().isTurnDealt() && game().getCurrentPlayerId() != UserSeat;
    });
    const unsigned seat = game().getCurrentPlayerId();

    // Far longer than the frames take, even under a sanitizer: the watchdog only ends a wait that never
    // would.
    Gate goOn(std::chrono::seconds(20));
    // Holds every thread but the engine's at its first random number. The lambda has its own copy
    // of the shared future, so it does not refer to the gate itself.
    const support::ScopedRandom slowWorker([engineThread = std::this_thread::get_id(), gate = goOn.waiter()] {
        if (std::this_thread::get_id() != engineThread) {
            gate.wait();
        }
        return 1u;
    });
    // The gate stays shut for all 1800 frames, and the seat must still be in play after them.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        engine().runFrame(Frame, stage::Engine::Output::Undrawn);
    }
    EXPECT_TRUE(game().isPlayerPlaying(seat));
    ASSERT_FALSE(goOn.open()) << "a frame waited for the computer player's thread, which waits for the test";

    // With the gate open the held thread can finish, yet the seat's record must hold the fold
    // alone. The empty histories of the others show that no other seat has acted.
    advance(0.8f);
    for (unsigned other = 0; other < SeatCount; ++other) {
        EXPECT_EQ(records().seats[other].historyOperation,
                  other == seat ? std::vector{Fold} : std::vector<int>{});
    }
}

} // namespace
} // namespace dizazavaz
