/*
 * Drives the daily gift popup and its manager against a clock that the tests move by hand through
 * `now`. Some tests tap cells in an opened panel, while others call the manager directly. Both
 * kinds check the result in the manager's answers, the shown texts or the committed keys. What
 * carries over from one launch to the next is the stored gift index with its open and reset times,
 * so tests of those restart the game or release the manager to have them read again.
 */
#include "Classes/Game/Popup/DailyGift/DailyGift.hpp"

#include "Classes/Game/Manager/DailyGiftManager.hpp"
#include "Classes/Game/Popup/DailyGift/GiftCell.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "tests/game/popup/PanelFixture.hpp"

namespace dizazavaz {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class DailyGifts : public support::PanelFixture {
protected:
    void openGifts() { open(DailyGift::createPopup(note("claimed"), note("closed"))); }

    /// The keys of a user who is at this gift, which is due.
    Keys dueAt(const std::string& index) const {
        // No open time is stored, so nothing holds the gift back, and a reset time one day ahead
        // keeps the index from falling back to 0. The clock is floored because the key holds whole
        // seconds.
        const auto inADay = std::chrono::floor<std::chrono::seconds>(now + 24h).time_since_epoch();
        return {{"KEY_GIFT_INDEX", index}, {"KEY_GIFT_RESET_TIME", std::to_string(inADay.count())}};
    }

    static std::vector<int> touchableCells() {
        std::vector<int> indexes;
        // The index counts cells that take no touches too, so the numbers returned are positions
        // on the ladder: 0 stands for "Day 1".
        for (int index = 0; const GiftCell* cell : all<GiftCell>()) {
            if (cell->isTouchable()) {
                indexes.push_back(index);
            }
            ++index;
        }
        return indexes;
    }

    // Fetched anew on each call, because a restart or `release` between two calls ends the life of
    // the earlier instance.
    static DailyGiftManager& gifts() { return *DailyGiftManager::getInstance(); }
};

TEST_F(DailyGifts, AGiftIsPaidOnceInOneCommitAndCountedUpAfterItsFlight) {
    begin(dueAt("4"));
    openGifts();
    const GiftCell& cell = *all<GiftCell>().at(4);
    EXPECT_EQ(cell.child<stage::Textual>("title")->text(), "Open");

    EXPECT_EQ(commitsOf([&] { tap(cell); }), 1);
    // The second tap goes to the spot instead of the widget. The single "claimed" and the single
    // sound below show that it paid nothing more.
    tap(cell.worldPosition());
    EXPECT_THAT(committed(), IsSupersetOf({Pair("KEY_USER_CHIPS", "10999"), Pair("KEY_KEY", "4"),
                                           Pair("KEY_GIFT_INDEX", "5")}));
    EXPECT_THAT(calls, ElementsAre("claimed"));
    EXPECT_THAT(speaker().takePlayed(), ElementsAre("spin_win_1.mp3"));
    EXPECT_EQ(cell.child<stage::Textual>("title")->text(), "Day 5");
    EXPECT_TRUE(cell.child("check")->isVisible());

    const stage::Node& dialog = *find("dialog");
    const auto* chips = dialog.descendant<stage::Textual>("chip_title");
    const auto* keys = dialog.child<stage::Textual>("key_title");
    // The store already holds the full 10999 chips and 4 keys, but the counters still show the old
    // amounts after a second. The first landing then adds 1000 of the 10000 chips and one of the
    // three keys, and the rest follows within another second.
    advance(1);
    EXPECT_EQ(chips->text(), "999");
    EXPECT_EQ(keys->text(), "1");
    ASSERT_TRUE(advanceUntil([&] { return chips->text() != "999"; }, 0.2f));
    EXPECT_EQ(chips->text(), "1999");
    EXPECT_EQ(keys->text(), "2");
    advance(1);
    EXPECT_EQ(chips->text(), "10999");
    EXPECT_EQ(keys->text(), "4");

    // The last key that flew has landed on its counter.
    EXPECT_NEAR(dialog.children().back()->position().x, 320, 0.1);
    EXPECT_NEAR(dialog.children().back()->position().y, 230, 0.1);
}

TEST_F(DailyGifts, TheWholeLadderCanBeClimbedDayByDayAndThenStartsAgain) {
    begin();
    for (int day = 0; day < 30; ++day) {
        SCOPED_TRACE(day);
        openGifts();
        ASSERT_THAT(touchableCells(), ElementsAre(day));
        tap(*all<GiftCell>().at(day));
        // The panel has to be gone before the next one opens. `all` walks the whole scene, so
        // cells of a leftover panel would shift the indexes that `touchableCells` returns.
        pressBack();

        // Two seconds short of a full day no cell may be open. The two seconds added after the
        // check complete the day for the next round.
        now += 24h - 2s;
        openGifts();
        ASSERT_THAT(touchableCells(), IsEmpty());
        pressBack();
        now += 2s;
    }
    // Thirty claims add 330000 chips to the initial 999 and 36 keys to the initial 1. The claim at
    // index 29 wraps the index to 0.
    EXPECT_THAT(committed(), IsSupersetOf({Pair("KEY_USER_CHIPS", "330999"), Pair("KEY_KEY", "37"),
                                           Pair("KEY_GIFT_INDEX", "0")}));

    openGifts();
    const auto cells = all<GiftCell>();
    // The picture of the heap grows every second day: cells 0 and 1 show heap 1, cells 8 and 9
    // show heap 5.
    for (int day = 0; const int heap : {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}) {
        EXPECT_TRUE(showsFrame(cells.at(day++)->child("chip"), stage::format("chips_%d.png", heap))) << day;
    }
}

TEST_F(DailyGifts, OnlyALaunchAfterTwoDaysResetsTheLadder) {
    begin();
    gifts().claimGift();
    kill();
    // A claim puts the reset 48 hours ahead. At 47 hours a launch keeps index 1. At 49 hours the
    // running game still keeps it, and the launch after that returns to 0.
    now += 47h;
    begin();
    EXPECT_EQ(gifts().getCurrentGift(), 1);

    now += 2h;
    EXPECT_EQ(gifts().getCurrentGift(), 1);
    kill();
    begin();
    EXPECT_EQ(gifts().getCurrentGift(), 0);
    EXPECT_TRUE(gifts().isGiftAvailable());
}

TEST_F(DailyGifts, AClockSetBackAfterAClaimKeepsTheLadderWhereItWas) {
    begin();
    gifts().claimGift();
    kill();
    // The stored open time now lies 24 hours and 2 minutes ahead, longer than a claim ever makes
    // the user wait. The gift must still come 24 hours after this launch, which is 2 minutes
    // before the stored time.
    now -= 2min;
    begin();
    EXPECT_EQ(gifts().getCurrentGift(), 1);
    EXPECT_FALSE(gifts().isGiftAvailable());
    now += 24h;
    EXPECT_TRUE(gifts().isGiftAvailable());
    kill();
    now += 24h - 1s;
    begin();
    EXPECT_EQ(gifts().getCurrentGift(), 1) << "two days from the claim by the clock as it stands";
}

TEST_F(DailyGifts, DamagedValuesReadAsMissing) {
    begin();
    const auto reload = [](const Keys& keys) {
        for (const auto& [key, text] : keys) {
            stage::SettingsStore::current().setText(key, text);
        }
        // The running manager has read its keys already, so it is released and the next `gifts()`
        // call starts from the text just written.
        DailyGiftManager::release();
    };
    // The ladder runs from 0 to 29, so -1 and 30 are the nearest values outside it, and "seven" is
    // no number at all.
    for (const char* index : {"-1", "30", "seven"}) {
        reload(dueAt(index));
        EXPECT_EQ(gifts().getCurrentGift(), 0) << index;
    }
    // What cannot be read as a number of seconds, and what lies before any claim.
    for (const char* time : {"soon", "12 34", "99999999999999999999", "-9000000000000"}) {
        reload({{"KEY_GIFT_INDEX", "3"}, {"KEY_GIFT_OPEN_TIME", time}, {"KEY_GIFT_RESET_TIME", time}});
        EXPECT_TRUE(gifts().isGiftAvailable()) << time;
        EXPECT_EQ(gifts().getCurrentGift(), 0) << time;
    }

    // Times further ahead than a claim puts them, as a clock that was ahead at the claim, or has been set
    // back since, leaves them: the wait is then that of a claim made now, and the ladder stays.
    const auto ahead = [&](std::chrono::seconds wait) {
        return std::to_string(
            std::chrono::floor<std::chrono::seconds>(now + wait).time_since_epoch().count());
    };
    using Times = std::function<std::pair<std::string, std::string>()>;
    // Each entry is a function because every round moves the clock on by a day. Times computed up
    // front would no longer be 24 and 48 hours ahead when their round came.
    for (const Times& times : {
             Times([&] { return std::pair{ahead(24h), ahead(48h)}; }),
             Times([&] { return std::pair{ahead(24h + 1s), ahead(48h + 1s)}; }),
             Times([&] { return std::pair{ahead(8760h + 24h), ahead(8760h + 48h)}; }),
             Times([] { return std::pair{"9000000000000", "9000000000000"}; }),
         }) {
        const auto [open, reset] = times();
        SCOPED_TRACE(open);
        reload({{"KEY_GIFT_INDEX", "3"}, {"KEY_GIFT_OPEN_TIME", open}, {"KEY_GIFT_RESET_TIME", reset}});
        // Besides checking the index, this call makes the manager load before the clock moves, so
        // the 24 hours measured below count from here.
        EXPECT_EQ(gifts().getCurrentGift(), 3);
        now += 24h - 1s;
        EXPECT_FALSE(gifts().isGiftAvailable());
        now += 1s;
        EXPECT_TRUE(gifts().isGiftAvailable());
    }
}

} // namespace
} // namespace dizazavaz
