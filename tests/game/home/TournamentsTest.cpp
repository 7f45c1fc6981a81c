#include "Classes/Game/Scene/MainScene/MSComponents/Tournaments/Tournaments.hpp"

#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/Stakes.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/render/Texture.hpp"
#include "tests/game/home/HomeFixture.hpp"
#include "tests/support/stage/LogCapture.hpp"

namespace {

using namespace dizazavaz;

class StakeChooser : public support::HomeFixture {
protected:
    void openWith(const char* chips) {
        begin({{"KEY_USER_CHIPS", chips}});
        tapAndWait("btn_play");
    }

    static stage::Widget& panel(int index) {
        return *find<stage::Widget>("btn_tournament_" + std::to_string(index));
    }
    static stage::Widget& stake(int index) { return *panel(index / 3).child<stage::Widget>(3 + index % 3); }

    static std::vector<int> brightPanels() {
        std::vector<int> bright{0, 1, 2, 3, 4};
        std::erase_if(bright, [](int index) { return !panel(index).isBright(); });
        return bright;
    }

    void expectATableAt(ChipType amount) {
        ASSERT_TRUE(advanceUntil([] { return find<GameScene>() != nullptr; }, 10));
        EXPECT_EQ(PlayerManager::getInstance()->getMetaDataForRead()->chipBet, amount);
        EXPECT_EQ(GameManager::getInstance()->getGameMode(), PokerGameMode::NewGame);
    }
};

TEST(Stakes, TheHighestAffordableOneIsCoveredToTheChip) {
    const std::pair<ChipType, ChipType> cases[] = {
        {0, 1}, {9, 1}, {10, 10}, {49'999, 10'000}, {50'000, 50'000}, {~ChipType{}, 100'000'000'000}};
    for (const auto& [chips, stake] : cases) {
        EXPECT_EQ(getChipBetByIndex(getButtonIndexMaximum(chips)), stake) << chips;
    }
}

TEST_F(StakeChooser, SelectsTheBestAffordablePanelAndPlaysForTheStakeThatIsTapped) {
    openWith("50000");
    EXPECT_THAT(brightPanels(), testing::ElementsAre(1));
    for (int index = 0; index < StakeCount; ++index) {
        EXPECT_EQ(stake(index).isBright(), index <= 5) << index;
        EXPECT_EQ(reach(stake(index)).has_value(), index / 3 == 1) << index;
    }
    tap(stake(4));
    expectATableAt(10'000);
}

TEST_F(StakeChooser, RefusesAStakeThatIsTooHighAndTheBackKeyClosesOnlyTheMessage) {
    openWith("5");
    tap(stake(1));
    EXPECT_TRUE(says("confirm_title_not_enough_chip", {"10"}));
    EXPECT_EQ(PlayerManager::getInstance()->getMetaDataForRead()->chipBet, 1);
    advance(1); // The message takes the back key once it has come in.
    backAndWait();
    EXPECT_TRUE(reach(stake(1)));
    EXPECT_FALSE(asksToExit());
}

TEST_F(StakeChooser, TappingTheSelectedPanelPlaysForTheHighestStakeOfAll) {
    openWith("2000000");
    tapAndWait("btn_tournament_0");
    EXPECT_THAT(brightPanels(), testing::ElementsAre(0));
    tap(panel(0));
    expectATableAt(1'000'000);
}

TEST_F(StakeChooser, GoingBackCancelsTheFirstSelectionAndKeepsALaterOne) {
    begin();
    tap("btn_play");
    advance(0.3f);
    backAndWait(); // The dimmer takes no taps before the chooser is in.
    EXPECT_THAT(brightPanels(), testing::IsEmpty());

    tapAndWait("btn_play");
    tapAndWait("btn_tournament_3");
    backAndWait();
    tapAndWait("btn_play");
    EXPECT_THAT(brightPanels(), testing::ElementsAre(3));
}

TEST_F(StakeChooser, ADoubleTapOnPlayOpensTheChooserAndChoosesNothing) {
    openWith("2000000");
    backAndWait();
    const stage::Vec2 play = *reach(*find<stage::Widget>("btn_play"));
    for (const float gap : {0.45f, 0.55f, 0.7f}) {
        tap(play);
        advance(gap);
        tap(play);
        advance(2);
        ASSERT_EQ(find<GameScene>(), nullptr) << gap;
        EXPECT_THAT(brightPanels(), testing::ElementsAre(3)) << gap;
        EXPECT_TRUE(reach(stake(9))) << gap;
        backAndWait();
    }
}

TEST_F(StakeChooser, PanelsTappedWhileTheyMoveStillEndInTheirPlaces) {
    begin();
    tap("btn_play");
    advance(0.4f);
    for (const int index : {1, 4, 0, 2}) {
        tap(panel(index));
        advance(0.1f);
    }
    pressBack();
    advance(0.4f);
    tapAndWait("btn_play");

    ASSERT_THAT(brightPanels(), testing::ElementsAre(2));
    const stage::Vec2 places[] = {{100, 16}, {170, 16}, {192, 112}, {310, 16}, {380, 16}};
    for (int index = 0; index < TournamentCount; ++index) {
        EXPECT_LT((panel(index).position() - places[index]).length(), 4) << index; // They bob.
        EXPECT_EQ(panel(index).scale().x, index == 2 ? 1 : 0.5f) << index;
    }
}

// As a player sees it, in drawn frames: the back button and the stakes that the player cannot afford are new
// to the frame that asks for the chooser, which does not decode their sheets itself. The chooser comes in
// once the workers have, from where it stood.
TEST_F(StakeChooser, ComesInWhereFramesAreDrawnOnceWhatItShowsNewIsDecoded) {
    begin({{"KEY_USER_CHIPS", "5"}});
    for (int frame = 0; frame < 30; ++frame) {
        drawFrame();
    }
    const auto sheetOf = [](const char* frame) -> const stage::Texture& {
        return stage::SpriteFrameCache::current().find(frame)->texture();
    };
    const stage::Texture* sheets[] = {&sheetOf("popup_back.png"), &sheetOf("stake_off.png")};
    const stage::Node& dim = *find("dim");
    tap("btn_play");
    std::vector<int> versions;
    for (int frame = 0; frame < 30 && !dim.isVisible(); ++frame) {
        versions = {sheets[0]->version(), sheets[1]->version()};
        drawFrame();
    }
    ASSERT_TRUE(dim.isVisible());
    EXPECT_THAT(versions, testing::ElementsAre(sheets[0]->version(), sheets[1]->version()));

    auto& chooser = *find<Tournaments>();
    const stage::Vec2 offScreen = panel(0).position();
    while (chooser.waitsForPictures()) {
        EXPECT_EQ(panel(0).position(), offScreen);
        drawFrame();
    }
    for (int frame = 0; frame < 120; ++frame) {
        drawFrame();
    }
    EXPECT_THAT(brightPanels(), testing::ElementsAre(0));
    EXPECT_TRUE(reach(stake(2)));
    EXPECT_FALSE(stake(2).isBright());
}

// As a player sees it, in drawn frames: the table comes in under the fade once the sheets of its cards, chips
// and titles are decoded, so that no frame of the deal, of the hole cards' rise or of the first bets decodes
// a part of one that it draws for the first time.
TEST_F(StakeChooser, TheTableItOpensDecodesNoSheetInTheFramesOfItsMotions) {
    openWith("5000");
    tapAndWait("btn_tournament_0");
    tap(panel(0));
    for (int frame = 0;
         frame < 600 && (find<GameScene>() == nullptr || find<GameScene>()->waitsForPictures()); ++frame) {
        drawFrame();
    }
    ASSERT_NE(find<GameScene>(), nullptr);
    support::LogCapture log(stage::LogLevel::Debug);
    for (int frame = 0; frame < 600 && !find<GameScene>()->isChoosingHoleCard(); ++frame) {
        drawFrame();
    }
    EXPECT_TRUE(find<GameScene>()->isChoosingHoleCard());
    support::LogCapture::Lines decoded = log.take(stage::LogLevel::Debug);
    std::erase_if(decoded, [](const std::string& line) {
        return line.find("for a part not drawn before") == std::string::npos;
    });
    EXPECT_THAT(decoded, testing::IsEmpty());
}

} // namespace
