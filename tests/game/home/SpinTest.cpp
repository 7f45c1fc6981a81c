/*
 * Spins the home menu's prize strip with a fixed random source and checks where it stops, what it
 * pays and what it commits. openWith() starts without chips, so that the chip count is what has
 * been won; spin() fixes the next draw, swipes and runs frames until the strip is ready again. A
 * spin costs one key, and after five completed spins the strip changes to the jackpot prizes for
 * one spin. Other tests cover ignored touches, sounds, layout and the video that earns a key.
 */
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Spin.hpp"

#include "rules/core/Random.hpp"
#include "tests/game/home/HomeFixture.hpp"

namespace {

using namespace dizazavaz;
using qo::ads::AdResult;
using testing::Contains;

/// What the random source must give for each cell to be drawn.
constexpr std::array<std::uint32_t, PrizeCount> FirstTickets{0,  2,  14, 15, 20, 35, 50,
                                                             52, 53, 63, 78, 79, 81, 96};

// Gives every later draw the same ticket until the source is set again, so it does not matter how
// many draws follow.
void drawNext(std::uint32_t ticket) {
    engine::core::Random::setSource([ticket] { return ticket; });
}

class SpinStrip : public support::HomeFixture {
protected:
    void openWith(const char* keys, const char* spins = "0") {
        begin({{"KEY_KEY", keys}, {"KEY_SPIN_COMPLETED", spins}, {"KEY_USER_CHIPS", "0"}});
        tap("btn_spin");
        // Long enough for the strip to take touches: a tap 0.9 s after opening is still ignored,
        // one after 1.2 s spins.
        advance(1.2f);
    }

    static Spin& strip() { return *find<Spin>(); }

    /// How far the cell nearest to the pointers is from them, in points.
    static float offCell() {
        // A cell's y is 0 at the pointers, and either side counts: cells at -30 and 12 give 12.
        float nearest = std::numeric_limits<float>::infinity();
        for (const stage::Node* cell : find("clip")->children().at(0)->children()) {
            nearest = std::min(nearest, std::abs(cell->position().y));
        }
        return nearest;
    }

    /// Runs until the strip moves, or stops.
    void waitUntilMoving(bool moving) {
        float before = -1;
        EXPECT_TRUE(advanceUntil([&] { return (std::exchange(before, offCell()) != before) == moving; }));
    }

    float offCellAtRest() {
        waitUntilMoving(false);
        return offCell();
    }
    static stage::Vec2 middle() { return scene().contentRect().center(); }
    static bool offersAVideo() { return reachable("ads") != nullptr; }

    /// Swipes, and returns what has been won by the time that the strip is ready again.
    ChipType spin(std::size_t cell, float swipe = 0, float frameSeconds = 0.1f) {
        const ChipType before = chips();
        // The ticket must be in place before the swipe that leads to the draw. Cell 2, for
        // example, takes ticket 14, the only one it has.
        drawNext(FirstTickets.at(cell));
        drag(middle(), middle() + stage::Vec2{0, swipe}, 2);
        // Gives up after 20 s. If the touch starts no spin, the strip is still ready, no frame
        // runs and the result is 0.
        for (float time = 0; time < 20 && !strip().isReady(); time += frameSeconds) {
            step(frameSeconds);
        }
        return chips() - before;
    }
};

TEST(Prizes, EachIsDrawnByItsWeight) {
    std::array<int, PrizeCount> draws{};
    // Tickets 0 to 99 are each drawn once, so a count is the width of a cell's range and the
    // counts add up to 100. Cell 1 runs from ticket 2 to 13, which makes 12.
    for (std::uint32_t ticket = 0; ticket < 100; ++ticket) {
        drawNext(ticket);
        ++draws.at(getRandomPrizeId(prizeList(false)));
    }
    engine::core::Random::setSource({});
    EXPECT_THAT(draws, testing::ElementsAre(2, 12, 1, 5, 15, 15, 2, 1, 10, 15, 1, 2, 15, 4));
}

TEST_F(SpinStrip, StopsOnTheCellThatWasDrawnWhereverItIsDraggedAndAtAnyFrameRate) {
    openWith("999");
    for (std::size_t count = 0; count < 56; ++count) {
        // 5 and 14 share no factor, so each run of 14 spins visits every cell once (0, 5, 10, 1
        // and so on), and 56 spins make four rounds.
        const std::size_t cell = count * 5 % PrizeCount;
        const float swipe = static_cast<float>(count) * 2.5f - 70;
        // The count of completed spins starts at 0, so five ordinary spins come first and every
        // sixth is a jackpot.
        const bool jackpot = count % 6 == 5;
        ASSERT_EQ(spin(cell, swipe, count % 7 == 0 ? Frame : 0.13f), prizeList(jackpot)[cell].value)
            << "swipe " << swipe;
    }
    EXPECT_EQ(committed().at("KEY_KEY"), "943");
}

TEST_F(SpinStrip, ComesToRestWithACellBetweenThePointers) {
    begin({{"KEY_KEY", "1"}});
    EXPECT_LT(offCellAtRest(), 0.01f) << "after its turn for show";

    waitUntilMoving(true);
    advance(1); // into a turn, which the opening cuts short
    tap("btn_spin");
    EXPECT_LT(offCellAtRest(), 0.01f) << "opened during a turn";

    advance(1.2f);
    press(middle());
    slide(middle() + stage::Vec2{0, 25});
    advance(1);
    EXPECT_GT(offCell(), 5) << "held by the finger";
    slide({20, 110});
    lift({20, 110}); // beside the wheel, so that it does not spin
    EXPECT_LT(offCellAtRest(), 0.01f) << "let go";

    EXPECT_EQ(spin(9, 0, 0.13f), 7'000);
    EXPECT_LT(offCell(), 0.01f) << "after a spin";
}

TEST_F(SpinStrip, TheKeyCounterStaysOffTheRimAndTheButtonsAtEachShapeAlsoWhenItSwells) {
    for (const stage::Extent shape :
         {support::shape::Tablet, support::shape::Classic, support::shape::Phone}) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
        window = shape;
        openWith("0");
        const stage::Node& rim = *find("boder_1");
        const stage::Vec2 centre = rim.toWorld(rim.contentSize().center());
        const float radius = rim.toWorldTransform().bounds(rim.contentRect()).size.width / 2;
        const std::array buttons{boxOf(*find("btn_facebook")), boxOf(*find("btn_back"))};
        tap(middle());
        for (float time = 0; time < 1.2f; time += Frame) {
            const stage::Rect box = boxOf(*find("key"));
            // The point of the box nearest to the rim's centre: each coordinate is clamped to the
            // box, so a centre at x = 0 and a box from 10 to 30 give 10. If this point lies beyond
            // the radius, so does the whole box.
            const stage::Vec2 nearest{std::clamp(centre.x, box.left(), box.right()),
                                      std::clamp(centre.y, box.bottom(), box.top())};
            ASSERT_GT((nearest - centre).length(), radius) << time << " s after the tap";
            for (const stage::Rect& button : buttons) {
                const stage::Size shared = box.intersected(button).size;
                ASSERT_EQ(shared.width * shared.height, 0) << time << " s after the tap";
            }
            step(Frame);
        }
        kill();
    }
}

TEST_F(SpinStrip, TheFileNeverHoldsAPrizeWithoutItsKeySpentOrTheReverse) {
    openWith("1");
    drawNext(FirstTickets[6]);
    tap(middle());
    // The checks sit inside the condition, so they run each time it is tested and not just once
    // the strip has stopped.
    ASSERT_TRUE(advanceUntil([this] {
        const Keys keys = committed();
        const bool paid = keys.at("KEY_USER_CHIPS") == "200000";
        EXPECT_EQ(keys.at("KEY_KEY"), paid ? "0" : "1");
        EXPECT_EQ(keys.at("KEY_SPIN_COMPLETED"), paid ? "1" : "0");
        EXPECT_EQ(chips() != 0, paid);
        return strip().isReady();
    }));
    EXPECT_TRUE(shows("200K"));
}

TEST_F(SpinStrip, OnlyPrizesAbove200000GetTheBigFanfare) {
    openWith("2");
    EXPECT_EQ(spin(6), 200'000);
    // This list also holds earlier sounds, hence Contains. Taking it leaves the sounds of the
    // second spin alone for the exact match below.
    EXPECT_THAT(speaker().takePlayed(), Contains("spin_win_1.mp3"));
    EXPECT_EQ(spin(11), 500'000);
    EXPECT_THAT(speaker().takePlayed(), testing::ElementsAre("spinning.mp3", "spin_win_2.mp3"));
}

TEST_F(SpinStrip, IgnoresSwipesAndBackFromTheStartOfASpinToTheEndOfTheJackpotChange) {
    // Four spins are already done, so this fifth one brings on the change to the jackpot prizes.
    openWith("9", "4");
    drawNext(FirstTickets[4]);
    tap(middle());
    while (!shows("100000000")) {
        tap(middle());
        tap("btn_back");
        pressBack();
        ASSERT_FALSE(strip().isReady());
        ASSERT_FALSE(asksToExit());
        // Cell 4 pays 2,000 once; more would mean that a second spin had started.
        ASSERT_LE(chips(), 2'000);
    }
    advance(10);
    EXPECT_TRUE(strip().isReady());
    EXPECT_EQ(chips(), 2'000);
    EXPECT_EQ(committed().at("KEY_KEY"), "8");
}

TEST_F(SpinStrip, OpenedForAJackpotItChangesBeforeItIsReadyAndChangesBackAfterwards) {
    openWith("2", "5");
    tap(middle());
    pressBack();
    advance(1);
    ASSERT_TRUE(strip().isReady());
    EXPECT_THAT(speaker().takePlayed(), testing::Not(Contains("spinning.mp3")));

    EXPECT_EQ(spin(7), 100'000'000);
    EXPECT_EQ(committed().at("KEY_SPIN_COMPLETED"), "0");
    EXPECT_TRUE(shows("2000"));
    EXPECT_FALSE(shows("100000000"));
}

TEST_F(SpinStrip, ATouchThatEndsBesideTheWheelOrAfterItHasClosedDoesNothing) {
    openWith("1");
    drag(middle(), {20, 100});
    EXPECT_TRUE(strip().isReady());

    press(middle());
    // Closes the strip while the finger is still down, so that the lift ends a touch begun on an
    // open strip.
    pressBack();
    lift(middle());
    advance(15);
    EXPECT_EQ(chips(), 0);
    EXPECT_NE(reachable("btn_play"), nullptr);
}

TEST_F(SpinStrip, TheSecondTapOrBackKeyOfADoubleTapOnTheMenusButtonLeavesTheOpeningStripAlone) {
    begin({{"KEY_KEY", "5"}});
    for (const bool back : {false, true}) {
        // All of these gaps end before the strip takes touches, so neither a key is spent nor the
        // strip closed.
        for (const float gap : {0.05f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            SCOPED_TRACE(testing::Message() << gap << " s later, " << (back ? "back" : "a tap"));
            tap("btn_spin");
            advance(gap);
            back ? pressBack() : tap(middle());
            advance(2.5f);
            ASSERT_TRUE(strip().isReady()) << "spun or closed";
            EXPECT_EQ(committed().at("KEY_KEY"), "5");
            tap("btn_back");
            advance(1);
        }
    }
    tap("btn_spin");
    advance(1.2f);
    EXPECT_EQ(spin(9), 7'000) << "once it has come in";
}

TEST_F(SpinStrip, WithoutAKeyItOffersOneForAWholeVideo) {
    openWith("0");
    // Having no key is not enough: the video is offered after a tap has asked for a spin.
    EXPECT_FALSE(offersAVideo());
    tap(middle());

    endAdsWith(AdResult::Canceled);
    tapAndWait("ads");
    EXPECT_TRUE(says("confirm_title_no_ads"));
    pressBack();
    pressBack(); // Before the strip has its keys back.
    advance(1);
    EXPECT_FALSE(asksToExit());

    endAdsWith(AdResult::Completed);
    tapAndWait("ads");
    EXPECT_FALSE(offersAVideo());
    EXPECT_EQ(committed().at("KEY_KEY"), "1");
    EXPECT_EQ(spin(0), 100'000);
}

} // namespace
