/*
 * Checks the views around the managers: card sprites, the title plate of a seat and the chip
 * labels. The fixture deals a tutorial hand, so the cards are known, and the tests attach sprites,
 * plates and labels to it. They then change the game through the managers, tell the view to
 * update, and compare the frame or text it shows. Updates are called by hand here, as no table
 * scene does it.
 */
#include "Classes/Game/Manager/CardController.hpp"
#include "Classes/Game/Manager/CardTitleController.hpp"
#include "Classes/Game/Manager/ChipBetController.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Service/Language/DefaultLanguageManager.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "qo/core/ServiceLocator.hpp"
#include "rules/poker/PokerCardsManager.hpp"
#include "tests/support/stage/StageFixture.hpp"

namespace dizazavaz {
namespace {

using namespace engine::core::literals;
using stage::make;

/// The first tutorial hand with its two hole cards, on a sheet that has just the frames for it.
class Controllers : public support::StageFixture {
protected:
    // The frames share one 4 by 4 white picture, since the tests tell them apart by frame object
    // and not by pixels. The sheet and the language service are in place before the hand is dealt.
    // Two calls of distributeCard give the two hole cards.
    Controllers() {
        std::string frames;
        for (const std::string name :
             {"bg_text", "card_black", "0back", "1back", "0K-4", "1K-4", "0K-3", "0K-2", "0K-1", "01-1",
              "1bai_mau_thau", "1bai_doi", "0bai_doi", "1nut_to", "1nut_up_bo", "1nut_choi_xa_lang"}) {
            frames += "<key>" + name + ".png</key><string>0 0 4 4</string>";
        }
        stage::Image({4, 4}, stage::color::White).savePng(assets.path() / "sheet.png");
        assets.write("sheet.plist",
                     "<plist><dict><key>image</key><string>sheet.png</string><key>frames</key><dict>" +
                         frames + "</dict></dict></plist>");
        stage::SpriteFrameCache::current().addSheet("sheet.plist");
        qo::core::ServiceLocator::provide<ILanguageManager>(std::make_shared<DefaultLanguageManager>());

        game.startTutorial(0);
        game.prepareForNewGame();
        game.distributeCard();
        game.distributeCard();
    }

    // The managers are singletons and would carry this hand into the next test.
    ~Controllers() override {
        releaseSingletons();
        engine::poker::PokerCardsManager::resetInstance();
        qo::core::ServiceLocator::clear();
    }

    // Without the null test, a sprite that has no frame would match a name whose lookup gives
    // null.
    static bool shows(const stage::Sprite* sprite, const std::string& name) {
        return sprite->frame() != nullptr &&
               sprite->frame() == stage::SpriteFrameCache::current().find(name + ".png");
    }

    std::vector<CardController*> drawUsersCards() {
        const auto row = game.getCardController(UserSeat);
        for (CardController* const view : row) {
            view->setCardSprite(add(stage::Sprite::ofFrame("0back.png")));
        }
        return row;
    }

    // create() gets the seat and the scene but not the panel, so the named panel and its tagged
    // child must be in the scene before the call.
    static std::unique_ptr<CardTitleController> titleOf(unsigned seat) {
        stage::Node* const panel = add(make<stage::Node>());
        panel->setName("infor_" + std::to_string(seat));
        panel->setPosition({100, 200});
        panel->addChild(make<stage::Node>());
        panel->children().front()->setTag(3);
        return CardTitleController::create(seat, 0.5f, &scene());
    }

    // Joins what the plate's direct children show: a label gives its text, another node the word
    // "image", a hidden one nothing. So "" means an empty plate, and "image" a single picture with
    // no text beside it.
    static std::string shownText(const CardTitleController& title) {
        std::string text;
        for (const stage::Node* const child : title.getBackground()->children()) {
            const auto* const label = dynamic_cast<const stage::Textual*>(child);
            text += !child->isShown() ? "" : label != nullptr ? label->text() : "image";
        }
        return text;
    }

    // Both are bound before the constructor body runs, which already uses game.
    GameManager& game = *GameManager::getInstance();
    PlayerManager& players = *PlayerManager::getInstance();
};

TEST_F(Controllers, AFlipShowsTheFaceHalfWayAndEndsAtTheOldScale) {
    // The Ref keeps the sprite alive past clearCards(), so that its missing parent can still be
    // checked.
    const stage::Ref sprite = drawUsersCards()[0]->getCardSprite();
    sprite->setScale(0.9f);
    game.openCardByIndex(UserSeat, 0, true);
    advance(0.05f);
    EXPECT_TRUE(shows(sprite, "0back"));
    advance(0.2f);
    EXPECT_TRUE(shows(sprite, "0K-4"));
    EXPECT_EQ(sprite->scale(), (stage::Vec2{0.9f, 0.9f}));

    game.clearCards();
    EXPECT_EQ(sprite->parent(), nullptr);
}

// The first card shows its face while getOpening() is false, so a redraw that went by that flag
// would turn it back over. Dimming twice must leave one child on the sprite. The user's fold then
// turns the card over and takes the dimming off.
TEST_F(Controllers, ANewStyleRedrawsTheKeptCardWithoutOpeningIt) {
    const auto row = drawUsersCards();
    row[0]->openCard(false);
    row[0]->dim(true);
    row[0]->dim(true);
    game.setCardResName("1");
    game.cbChangeCardsStyle();
    EXPECT_TRUE(shows(row[0]->getCardSprite(), "1K-4"));
    EXPECT_FALSE(row[0]->getOpening());
    EXPECT_EQ(row[0]->getCardSprite()->children().size(), 1u);
    EXPECT_TRUE(shows(row[1]->getCardSprite(), "1back"));

    game.doOperation(UserSeat, PokerOperation::Fold);
    EXPECT_TRUE(shows(row[0]->getCardSprite(), "1back"));
    EXPECT_TRUE(row[0]->getCardSprite()->children().empty());
}

TEST_F(Controllers, TheShowdownDimsTheCardsOutsideTheHandType) {
    for (PokerTurn turn = 1; turn <= LastTurn; ++turn) {
        game.prepareForNewTurn();
        game.distributeCard();
    }
    // The row is fetched after the last deal, so that it holds all the user's cards and not just
    // the first two.
    const auto row = drawUsersCards();
    game.openAllCardOfPlayerPlaying();
    game.dimGameOverCards(UserSeat, true);
    for (const CardController* const view : row) {
        EXPECT_TRUE(view->getOpening());
        // The hand type is made by the other cards, so the ace of hearts is the one card that must
        // be dimmed.
        EXPECT_EQ(view->getDiming(), view->getCard() == "Ah"_card);
    }
}

TEST_F(Controllers, OnlyTheUsersTitleCountsHiddenCardsAndItFollowsTheLanguage) {
    const auto own = titleOf(UserSeat);
    const auto other = titleOf(1);
    EXPECT_EQ(own->getBackground()->position(), (stage::Vec2{116, 191.25f}));
    EXPECT_EQ(shownText(*own), "");

    // Seat 1 now has one open card, and its title must go by that one. The user has opened none,
    // yet the title counts both hole cards.
    game.openCardByIndex(1, 1, false);
    own->updateCardType();
    other->updateCardType();
    EXPECT_TRUE(shows(own->getTitle(), "1bai_doi"));
    EXPECT_TRUE(shows(other->getTitle(), "1bai_mau_thau"));

    languages().changeLanguage(qo::language::Language::Vietnamese);
    own->onChangeLanguage();
    EXPECT_TRUE(shows(own->getTitle(), "0bai_doi"));
}

TEST_F(Controllers, AFoldStaysOnThePlateUntilTheNextHandAndAnAllInHidesItsOperation) {
    const auto title = titleOf(1);
    game.doOperation(1, PokerOperation::RaiseStake);
    title->updateOperationType();
    // The plate shows an operation at this point, so hiding the card type must leave it alone.
    title->setVisibleTitleByType(false, PokerCardsTitleType::CardType);
    EXPECT_TRUE(shows(title->getTitle(), "1nut_to"));
    EXPECT_EQ(shownText(*title), "image");

    // Asks for more than the seat can hold, which takes all it has and puts it all in. The amount
    // taken is kept and given back before the fold.
    const ChipType chips = players.getChipFromPlayer(1, ~ChipType{0});
    title->updateOperationType();
    EXPECT_TRUE(shows(title->getTitle(), "1nut_choi_xa_lang"));

    players.changePlayerChip(1, chips, true);
    game.doOperation(1, PokerOperation::Fold);
    title->updateOperationType();
    title->updateCardType();
    title->setVisible(false);
    EXPECT_TRUE(shows(title->getTitle(), "1nut_up_bo"));
    EXPECT_EQ(shownText(*title), "image");

    title->prepareForNewGame();
    EXPECT_EQ(shownText(*title), "");
}

// The loser bet 900'000 but loses no more than the winner put in, hence -750K. The winner's result
// counts its own chips as well, twice 750K, hence +1.5M.
TEST_F(Controllers, LabelsShowThePotTheBetAndEachSeatsResult) {
    const auto winner = titleOf(UserSeat);
    const auto loser = titleOf(1);
    players.doBet(UserSeat, 749'750);
    players.doBet(1, 900'000);

    auto* const pot = make<stage::BitmapLabel>();
    auto* const bet = make<stage::BitmapLabel>();
    const auto labels = ChipBetController::create();
    labels->setLabelChipTotal(pot);
    // Runs with the pot label alone, so a bet label that is not set yet must do no harm.
    labels->updateLabels();
    EXPECT_EQ(pot->text(), "1.65M");
    labels->setLabelChipBetting(bet);
    labels->updateLabels();
    EXPECT_EQ(bet->text(), "900K");

    players.onGameEnded(UserSeat);
    winner->updateChipsTitle(UserSeat);
    loser->updateChipsTitle(UserSeat);
    EXPECT_EQ(shownText(*winner), "+1.5M");
    EXPECT_EQ(shownText(*loser), "-750K");

    winner->updateCardType();
    winner->updateChipsTitle(UserSeat);
    // A language change redraws titles, but must not bring the card type back over the result.
    winner->onChangeLanguage();
    EXPECT_EQ(shownText(*winner), "+1.5M");
    EXPECT_FALSE(winner->getTitle()->isVisible());
}

} // namespace
} // namespace dizazavaz
