/*
 * Deals the cards and sends the stakes flying, from the start of a hand to the call for bets in
 * each turn. gameStart deals two rounds of hole cards and then opens the user's choice; when that
 * is done, startFirstTurn leads to newTurn, which deals one card to each playing seat, shows the
 * titles and calls bet. The steps are chained by timed actions, and dealSeconds sets their pace by
 * the number of seats still playing.
 */
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/Sounds.hpp"
#include "Classes/Game/Scene/GameScene/ChipFly.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "platform/stage/action/Actions.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;

/// The strip of a card that the next one leaves uncovered.
constexpr float CardOverlapStep = 16;
constexpr float HalfTurn = 180;

} // namespace

void GameScene::gameStart() {
    breadcrumb();
    flyChipForStartNewGame();
    common::audioStart();
    // Delays in a sequence add up: the first round starts at 0.5 seconds, the second one
    // dealSeconds later, and the choice opens when the last card has been down for one DealStep.
    runAction(act::sequence({
        act::after(0.5f, [this] { distributeCards(0); }),
        act::after(dealSeconds(), [this] { distributeCards(1); }),
        act::after(dealSeconds() + DealStep, [this] { openCard(); }),
    }));
}

void GameScene::flyChipForStartNewGame() {
    common::playEffectWithRandomPitch("fly_first_chips.mp3", 0.7f, 1.3f);
    if (game().getGameMode() == PokerGameMode::Resume) {
        return;
    }
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        // The last seat alone asks for a refresh, and the flights are silent because the one
        // effect above covers them all.
        flyChip(seat, records().chipBet, /*refresh=*/seat + 1 == seatCount_, /*sound=*/false);
    }
}

void GameScene::flyChip(unsigned seat, ChipType amount, bool refresh, bool sound) {
    chipFly_->flyChips(chipFly_->fromWorld(seats_[seat].avatar->worldPosition()),
                       chipFly_->fromWorld(potPlace()), amount, refresh, sound);
}

stage::Vec2 GameScene::potPlace() const {
    return super_->contentSize().at({0.5f, 0.55f});
}

stage::Vec2 GameScene::hangingFromTop(const Node& node) const {
    return super_->contentSize().at(stage::anchor::Top) - stage::Vec2{0, node.contentSize().height / 2};
}

stage::Vec2 GameScene::cardPlace(unsigned seat, unsigned cardIndex) const {
    // At scale 1 the card with index 2 lies 32 points to the right of the first; at scale 0.9 it
    // is 28.8.
    return seats_[seat].firstCard->worldPosition() +
           stage::Vec2{cardScale_ * CardOverlapStep * static_cast<float>(cardIndex), 0};
}

stage::Sprite* GameScene::addCardBack(stage::Vec2 place, int zOrder) {
    auto* sprite = stage::Sprite::ofFrame(game().trueName("back.png"));
    sprite->setPosition(place);
    sprite->setScale(cardScale_);
    super_->addChild(sprite, zOrder);
    return sprite;
}

int GameScene::restingZ(const CardController& view) {
    return static_cast<int>(view.getCardLocalZOrder()) + 1;
}

float GameScene::dealSeconds() {
    return DealStep * static_cast<float>(game().getCountPlayerPlaying());
}

void GameScene::distributeCards(unsigned cardIndex) {
    breadcrumb();
    // distributeCardToPlayer takes the last controller of a seat's row, so the game has to deal
    // before the sprites are made.
    game().distributeCard();
    float delay = 0;
    for (unsigned i = 0; i < seatCount_; ++i) {
        // Starts at the first receiver and wraps round the table: with 4 seats and first receiver
        // 2, the order is 2, 3, 0, 1. A seat out of the hand adds no delay, so the flights follow
        // each other without gaps.
        const unsigned seat = (game().getFirstPlayerIdDistributeCard() + i) % seatCount_;
        if (game().isPlayerPlaying(seat)) {
            distributeCardToPlayer(seat, cardIndex, delay);
            delay += DealStep;
        }
    }
}

void GameScene::distributeCardToPlayer(unsigned seat, unsigned cardIndex, float delay) {
    CardController* view = game().getCardController(seat).back();
    stage::Sprite* sprite = addCardBack({}, FlyingCardZ);
    sprite->setPosition(hangingFromTop(*sprite));
    // The flight turns the card by another half turn, so it lands upright.
    sprite->setRotation(HalfTurn);
    view->setCardSprite(sprite);

    const stage::Vec2 target = cardPlace(seat, cardIndex);
    const float lowestPitch = cardIndex < HoleCardCount ? 0.9f : 0.8f;
    // The view is held as a plain pointer and has to outlive the flight.
    const auto land = [=, this] {
        sprite->setZOrder(restingZ(*view));
        // The cover is laid before the card beneath is turned over, so the user's last card does
        // not show. In the tutorial drawLastCard lays none, and the card opens in plain view.
        if (seat == UserSeat && cardIndex == LastCardIndex) {
            drawLastCard(target);
            view->openCard(true);
        } else if (view->getOpening()) {
            view->openCardWithAnimations(true);
        }
    };
    sprite->runAction(act::sequence({
        act::after(delay, [=] { common::playEffectWithRandomPitch("bai_chia.mp3", lowestPitch, 1.1f); }),
        act::together({act::moveTo(DealStep, target), act::rotateBy(DealStep, HalfTurn)}),
        act::call(land),
    }));
}

void GameScene::startFirstTurn() {
    runAction(act::after(0.75f, [this] {
        game().resetAllCardsByTurn();
        game().prepareForNewTurn();
        newTurn();
    }));
}

void GameScene::newTurn() {
    breadcrumb();
    chipBetController_->updateLabels();
    setCardTitlesVisible(false);
    // Read once and copied into the steps below, which run later. The hole cards have the indexes
    // 0 and 1, so turn 1 deals index 2.
    const unsigned turn = game().getTurn();
    // In the last turn the user's title would give away the card under the cover.
    const bool showsTypes = turn != LastTurn;
    runAction(act::sequence({
        act::call([=, this] { distributeCards(turn + 1); }),
        act::after(dealSeconds() + DealStep,
                   [=, this] {
                       updateCardTitlesByCardType();
                       setCardTitlesVisible(showsTypes);
                   }),
        act::after(showsTypes ? 0.5f : 0, [this] { bet(); }),
    }));
}

void GameScene::updateCardTitlesByCardType() {
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        if (game().isPlayerPlaying(seat)) {
            cardTitleControllers_[seat]->updateCardType();
        }
    }
}

// True is no promise: the title of a seat out of the hand is hidden either way.
void GameScene::setCardTitlesVisible(bool visible) {
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        cardTitleControllers_[seat]->setVisible(visible && game().isPlayerPlaying(seat));
    }
}

} // namespace dizazavaz
