/*
 * Plays at the table as a user does, with taps, drags and the back key, and compares the game's
 * records with what the table shows, plays as sound, stores and sends to the host. Each test sits
 * the user down, most often plays on to a certain moment, then acts and looks at the result. The
 * fixture's clock moves only when a test advances or plays, so the waits in seconds pin down when
 * something may appear.
 */
#include "Classes/Game/Common/ChipText.hpp"
#include "Classes/Game/Common/ImageNames.hpp"
#include "tests/game/table/TableFixture.hpp"

namespace dizazavaz {
namespace {

using support::TablePlayer;
using testing::Contains;
using testing::IsEmpty;

class Table : public TableFixture {
protected:
    // Compares the sprite's frame with the image named after the card itself. The name goes
    // through trueName, as the name of the back does in the tests below.
    static bool showsFace(const CardController& view) {
        return showsFrame(*view.getCardSprite(), game().trueName(common::getCardName(view.getCard())));
    }
};

TEST_F(Table, HandAfterHandEndsWithOneWinnerWhoIsPaidAndSaved) {
    user.sitDown();
    for (int hand = 0; hand < 6; ++hand) {
        const ChipType chips = chipsAtTable();
        user.playUntil(isOver);
        const unsigned winner = game().getWinner();
        // Paying the winner only moves chips, so the sum from before the hand must still hold. The
        // user's new amount must be stored by this moment too, before the result has been shown.
        EXPECT_EQ(chipsAtTable(), chips);
        EXPECT_EQ(committed().at("KEY_USER_CHIPS"), std::to_string(records().seats[UserSeat].chip));

        // The replay must not be offered 3.9 s after the end, and its button must be there 0.2 s
        // later.
        advance(3.9f);
        EXPECT_FALSE(TablePlayer::isReplayOffered());
        EXPECT_TRUE(shows("+" + common::titleChipsConfig(records().chipTotal, true)));
        EXPECT_TRUE(shows(common::titleChipsConfig(records().seats[winner].chip, true)));
        for (unsigned seat = 0; seat < SeatCount; ++seat) {
            EXPECT_EQ(find("rs_won_" + std::to_string(seat))->isShown(), seat == winner);
            EXPECT_EQ(find("rs_lose_" + std::to_string(seat))->isShown(), seat != winner);
            for (const CardController* view : game().getCardController(seat)) {
                // Unless isGameOver() holds, a seat that is still in shows all its faces and a
                // folded seat shows none.
                EXPECT_TRUE(game().isGameOver() || showsFace(*view) == game().isPlayerPlaying(seat));
            }
        }
        advance(0.2f);
        tap("btnreplay");
        EXPECT_EQ(plateCount(), 0);
    }
    EXPECT_EQ(committed().at("KEY_SESSION_COUNT"), "2");
}

TEST_F(Table, TheEndOfAHandSendsOneEventAndTheScoreBeforeThePotIsPaid) {
    host.answer("PlayBridgeIsLoggedIn", "true");
    user.sitDown();
    // Drops the calls made so far, so that the lists below hold only what the hand itself has
    // sent.
    host.takeTraffic();
    user.playUntil([] { return game().getWinnerCurrentGame() != NoSeat; });
    // The winner is known here but not yet paid. The score sent must be this amount, even if the
    // user wins the pot afterwards.
    const std::string score = std::to_string(records().seats[UserSeat].chip);
    user.playUntil(TablePlayer::isReplayOffered);

    EXPECT_THAT(host.takeTexts("PlayBridgeSubmitScore"),
                testing::ElementsAre(testing::EndsWith(":" + score + "}")));
    EXPECT_THAT(host.takeTexts("FirebaseAnalyticsBridgeLogEvent"),
                testing::ElementsAre(testing::HasSubstr(R"("category":"Scene Game")")));
}

TEST_F(Table, TheTappedHoleCardStaysHiddenAndLiesFirst) {
    for (const unsigned kept : {0u, 1u}) {
        user.sitDown();
        user.playUntil(isChoosing);
        // Neither this tap nor the back button may count as a choice or end the choosing.
        tap(stage::Vec2{5, 160});
        tap("btn_back");
        ASSERT_TRUE(isChoosing());

        // The cards have not turned over yet.
        user.keepHoleCard(kept);
        advance(0.3f);
        const auto views = game().getCardController(UserSeat);
        const CardController& hidden = *views[kept];
        const CardController& shown = *views[1 - kept];
        EXPECT_TRUE(dealer().seats[UserSeat].closeCards.contains(hidden.getCard()));
        EXPECT_TRUE(dealer().seats[UserSeat].openCards.contains(shown.getCard()));
        // The user sees both faces; the dimming is what marks the hidden one.
        EXPECT_TRUE(showsFace(hidden) && hidden.getDiming() && showsFace(shown) && !shown.getDiming());
        // The hidden card lies 16 to the left of the shown one and beneath it, so its left edge
        // stays in sight.
        EXPECT_NEAR(shown.getCardSprite()->position().x - hidden.getCardSprite()->position().x, 16, 0.01);
        EXPECT_LT(hidden.getCardSprite()->zOrder(), shown.getCardSprite()->zOrder());
    }
}

TEST_F(Table, OnlyTheLegalOperationsAreOfferedAndOnlyInTheUsersTurn) {
    user.sitDown();
    user.playUntil([] { return game().getTurn() == 1; });
    EXPECT_THAT(offered(), IsEmpty());
    user.playOnUntil(TablePlayer::isUsersTurn);

    std::vector<PokerOperation> operations;
    for (const std::string& name : offered()) {
        // A button's tag holds the operation that it stands for. The lists are compared in order,
        // so a missing, additional or misplaced button fails.
        operations.push_back(static_cast<PokerOperation>(find(name)->tag()));
    }
    EXPECT_EQ(operations, players().getPlayerOperation(UserSeat));

    // Worked out before the tap, which changes the records. With a total of 40 and a bet of 10 the
    // table must then show 40 + 20 + 40 = 100.
    const ChipType pot = records().chipTotal + 2 * records().chipBetting + records().chipTotal;
    speaker().takePlayed();
    tap("btnpushall");
    EXPECT_TRUE(shows(common::titleChipsConfig(pot, true)));
    EXPECT_THAT(speaker().takePlayed(), Contains("bettotatca.mp3"));
    EXPECT_THAT(offered(), IsEmpty());
}

TEST_F(Table, NoHandTypeGivesAwayTheCoveredCardUntilTheUserPeeks) {
    user.sitDown();
    const auto folded = [] { return static_cast<int>(SeatCount - game().getCountPlayerPlaying()); };
    user.playOnUntil(
        [&] { return find("last_card_cover") != nullptr && folded() > 0 && !game().isNewTurn(); });
    // Each folded seat has one plate. One more would name the type of the user's hand and so
    // betray the card under the cover.
    for (int frame = 0; frame < 100; ++frame) {
        step();
        ASSERT_EQ(plateCount(), folded());
    }
    // The new language changes the texts on the table, which must not bring up the missing plate
    // either.
    changeSetting("language");
    EXPECT_TRUE(shows("Mức cược: 10"));
    EXPECT_EQ(plateCount(), folded());

    const stage::Vec2 cover = find("last_card_cover")->worldPosition();
    // A drag that starts beside the cover and ends on it must not remove it. A press on the cover
    // itself takes hold of it: it follows the finger, and only the release takes it away and adds
    // the plate for the hand.
    drag(cover + stage::Vec2{0, 100}, cover);
    ASSERT_NE(find("last_card_cover"), nullptr);
    press(cover);
    slide(cover + stage::Vec2{20, 5});
    EXPECT_NEAR(find("last_card_cover")->worldPosition().x, cover.x + 20, 0.5);
    const int plates = plateCount();
    lift(cover + stage::Vec2{20, 5});
    EXPECT_EQ(find("last_card_cover"), nullptr);
    EXPECT_EQ(plateCount(), plates + 1);
    EXPECT_TRUE(showsFace(*game().getCardController(UserSeat).back()));
}

TEST_F(Table, ANewCardStyleRedrawsEveryCardAndOpensNone) {
    user.sitDown();
    user.playOnUntil([] { return find("last_card_cover") != nullptr && TablePlayer::isUsersTurn(); });
    tap("btn_settings");
    tap("card_0");
    ASSERT_NE(game().getCardResName(), "0");

    // Looked up after the change of style, so a sprite that kept its old frame does not match.
    const std::string back = game().trueName("back.png");
    EXPECT_TRUE(showsFrame(*find<stage::Sprite>("last_card_cover"), back));
    for (unsigned seat = 0; seat < SeatCount; ++seat) {
        for (const CardController* view : game().getCardController(seat)) {
            // The open cards of a folded seat do not count as public; they must show the back
            // again. The user's own cards show their faces in either case.
            const bool isPublic =
                game().isPlayerPlaying(seat) && dealer().seats[seat].openCards.contains(view->getCard());
            EXPECT_TRUE(isPublic || seat == UserSeat ? showsFace(*view)
                                                     : showsFrame(*view->getCardSprite(), back));
        }
    }
}

TEST_F(Table, LeavingARunningHandAsksFirstAndHoldsTheHandMeanwhile) {
    user.sitDown();
    user.playUntil([] { return game().getTurn() == 1; });
    tap("btn_back");
    const HandState asked = game().getHandState();
    // The hand stands still for 40 s while the question is open, and moves on within 25 s of the
    // answer no.
    advance(40);
    EXPECT_EQ(game().getHandState(), asked);

    tap("btn_no");
    advance(25);
    EXPECT_NE(game().getHandState(), asked);
    pressBack();
    tap("btn_yes");
    finishFade();
    EXPECT_EQ(TablePlayer::table(), nullptr);
    EXPECT_TRUE(game().checkGameSaved());
}

TEST_F(Table, AfterAFoldTheUserLeavesAtOnce) {
    user.sitDown();
    user.playOnUntil(TablePlayer::isUsersTurn);
    // Having folded, the user is not asked: no button is tapped before the fade, and no hand is
    // kept to be continued.
    tap("btndiscard");
    pressBack();
    finishFade();
    EXPECT_EQ(TablePlayer::table(), nullptr);
    EXPECT_FALSE(game().checkGameSaved());
}

TEST_F(Table, AReplayBeyondTheUsersMeansLeadsAwayFromTheTable) {
    user.sitDown(1000);
    user.playUntil(TablePlayer::isReplayOffered);
    // Takes away all but 999 chips, one less than the stake of 1000. From 5000, for example, 4001
    // are taken.
    players().changePlayerChip(UserSeat, records().seats[UserSeat].chip - 999, false);
    tap("btnreplay");
    EXPECT_THAT(shownTexts(),
                Contains(testing::AllOf(testing::HasSubstr("1.000"), testing::HasSubstr("chips"))));
    tap("btn_ok");
    finishFade();
    EXPECT_EQ(TablePlayer::table(), nullptr);
    EXPECT_EQ(committed().at("KEY_USER_CHIPS"), "999");
}

TEST_F(Table, TheControlsKeepClearOfTheSafeInsetAndAnUnreadableOneCountsAsZero) {
    // The host's answer is set before the user sits down, and each inset gets a table of its own.
    const auto placesWith = [&](const std::string& inset) {
        host.answer("Platform_getSafeInset", inset);
        user.sitDown();
        return std::pair(find("btnfollow")->position().x, find("btn_settings")->position().x);
    };
    const auto [left, right] = placesWith(R"({"left":0,"right":0,"top":0,"bottom":0})");
    // An inset of 40 on the left moves both controls inwards by 20, the right one too, although
    // its own side reports 0.
    EXPECT_EQ(placesWith(R"({"left":40,"right":0,"top":0,"bottom":0})"), std::pair(left + 20, right - 20));
    EXPECT_EQ(placesWith("no inset"), std::pair(left, right));
}

TEST_F(Table, ALongNameIsCutAtAWholeCharacter) {
    // Some of these letters take more than one byte in UTF-8. Both names keep five whole
    // characters before the dots, and the second loses just its sixth.
    players().changeName("Phương Anh");
    user.sitDown();
    EXPECT_TRUE(shows("Phươn.."));
    players().changeName("Nguyễn");
    user.sitDown();
    EXPECT_TRUE(shows("Nguyễ.."));
}

} // namespace
} // namespace dizazavaz
