// The two cards that only the user sees: the choice of the hole card, and the peek at the last one.

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/Sounds.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/ui/Layout.hpp"
#include "rules/core/Random.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;

constexpr float LiftSeconds = 0.2f;
constexpr float HalfFlipSeconds = 0.1f;
constexpr int DimLayerTag = 10;
constexpr std::uint8_t DimOpacity = 150;

void playTurningOver() {
    common::playEffectWithRandomPitch("bai_lat.mp3", 0.7f, 1.3f);
}

/// The end of whatever the card was doing, upright and at another height.
void takeHold(stage::Node& card, int zOrder) {
    // A flight cut short here no longer reaches its landing step, which would put the card back at
    // its resting height.
    card.stopAllActions();
    // A card caught in mid-flight would otherwise stay at a slant.
    card.setRotation(0);
    card.setZOrder(zOrder);
}

bool isAt(const CardController& view, stage::Vec2 location) {
    return view.getCardSprite()->boundingBox().contains(location);
}

} // namespace

// True from the moment openCard sets the status to Playing over the dimmed table until a card is
// picked. Without the status check, a tap could pick a card that is still rising.
bool GameScene::isChoosingHoleCard() const {
    return dimLayer_ != nullptr && !holeCardChosen_ && game().getGameStatus() == PokerGameStatus::Playing;
}

bool GameScene::configOnnTouchBegan(const stage::Touch& touch) {
    if (game().getGameStatus() != PokerGameStatus::Playing) {
        return false;
    }
    // In turn 0 a touch is taken wherever it lands, and chooseHoleCardAt sorts it out at its end.
    // In later turns it has to begin on the cover of the last card.
    if (game().getTurn() == 0) {
        return true;
    }
    if (lastCardCover_ == nullptr || !isAt(*lastCardCover_, touch.location)) {
        return false;
    }
    // An action still running on the cover would work against the finger.
    lastCardCover_->getCardSprite()->stopAllActions();
    return true;
}

void GameScene::configOnTouchMoving(const stage::Touch& touch) {
    if (lastCardCover_ != nullptr) {
        lastCardCover_->getCardSprite()->moveBy(touch.delta());
    }
}

void GameScene::configOnTouchEnded(const stage::Touch& touch) {
    // Lifting the finger ends the peek, however far the cover was dragged. The user's title, which
    // newTurn held back for the last turn, can be shown now.
    if (lastCardCover_ != nullptr) {
        safeRemoveLastCard();
        cardTitleControllers_[UserSeat]->setVisibleTitleByType(true, PokerCardsTitleType::CardType);
        playCardsShown();
    } else if (isChoosingHoleCard()) {
        chooseHoleCardAt(touch.location);
    }
}

void GameScene::openCard() {
    breadcrumb();
    userOpenCard();
    // Touches are turned away until the cards have risen. The flip takes another 0.2 seconds after
    // that, so a tap can still arrive before the faces show.
    runAction(act::after(LiftSeconds, [] { game().setGameStatus(PokerGameStatus::Playing); }));
}

void GameScene::userOpenCard() {
    actionsCardForChoice();
    auto* dark = stage::make<stage::Layout>();
    dark->setContentSize(stage::visibleSize());
    dark->setBackground(stage::color::Black);
    dark->setOpacity(0);
    dark->setTag(DimLayerTag);
    dark->runAction(act::fadeTo(0.1f, DimOpacity));
    super_->addChild(dark, DimLayerZ);
    dimLayer_ = dark;
    // The cards are chosen by touch, and nothing else is tapped meanwhile.
    leave(*this);
}

void GameScene::actionsCardForChoice() {
    choiceHoleCard_->setVisible(true);
    for (unsigned cardIndex = 0; CardController * view : game().getCardController(UserSeat)) {
        liftCard(*view, cardIndex++);
    }
}

void GameScene::liftCard(CardController& view, unsigned cardIndex) {
    stage::Sprite& card = *view.getCardSprite();
    takeHold(card, LiftedCardZ);
    // Reckoned from the seat and not read from the sprite, so it is right even for a card in
    // motion. actionsCardAfterChoice brings the card back to this place.
    view.setOldPosition(cardPlace(UserSeat, cardIndex));

    const float scale = 2 * cardScale_;
    // For a card 100 points wide at cardScale_ 1, scale is 2 and side is 120 to the left or right.
    // The two cards are then 200 wide with 40 points between them.
    const float side = (cardIndex == 0 ? -0.6f : 0.6f) * scale * card.contentSize().width;
    // The flip squeezes the card to a sliver, changes its face there and widens it again. The face
    // changes 0.3 seconds after the start, and the whole move takes 0.4.
    card.runAction(act::sequence({
        act::together({act::moveTo(LiftSeconds, super_->contentSize().center() + stage::Vec2{side, 0}),
                       act::scaleTo(LiftSeconds, scale)}),
        act::scaleTo(HalfFlipSeconds, {0.1f, scale}),
        act::call([&view] {
            view.openCard(false);
            playTurningOver();
        }),
        act::scaleTo(HalfFlipSeconds, scale),
    }));
}

// The tapped card is the one that stays hidden, so the game opens the other: a tap on card 0 opens
// index 1. Both cards must have been dealt, as they are taken by index.
void GameScene::chooseHoleCardAt(stage::Vec2 location) {
    const auto views = game().getCardController(UserSeat);
    CardController& first = *views[0];
    CardController& second = *views[1];
    if (isAt(first, location)) {
        game().openCardByIndex(UserSeat, 1, false);
    } else if (isAt(second, location)) {
        game().openCardByIndex(UserSeat, 0, false);
        // The hidden card always lies first in the row.
        const stage::Vec2 firstPlace = first.getOldPosition();
        // Place and height change hands together, or the overlap in the row would be wrong. This
        // has to happen before actionsCardAfterChoice, which reads both.
        const unsigned firstZ = first.getCardLocalZOrder();
        first.setOldPosition(second.getOldPosition());
        first.setCardLocalZOrder(second.getCardLocalZOrder());
        second.setOldPosition(firstPlace);
        second.setCardLocalZOrder(firstZ);
    } else {
        // A tap beside the cards changes nothing, and the choice stays open.
        return;
    }
    actionsCardAfterChoice();
    holeCardChosen_ = true;
}

void GameScene::actionsCardAfterChoice() {
    breadcrumb();
    choiceHoleCard_->setVisible(false);
    playTurningOver();
    for (CardController* view : game().getCardController(UserSeat)) {
        // Ends the lift and the flip, which may still be under way, before the card is sent home.
        takeHold(*view->getCardSprite(), restingZ(*view));
        view->runWithAction(act::together(
            {act::moveTo(LiftSeconds, view->getOldPosition()), act::scaleTo(LiftSeconds, cardScale_)}));
        if (!view->getOpening()) {
            // A quick tap comes before the lifted card has turned over.
            view->openCard(false);
            view->dim(true);
        }
    }
    runAction(act::after(static_cast<float>(engine::core::Random::below(3)), [this] { aiOpenCard(); }));
    openDone();
    dimLayer_->stopAllActions();
    // Ends the hold on taps that userOpenCard began with leave.
    entered(*this);
    // The member is emptied before the layer removes itself, so no pointer to a removed node stays
    // behind, and isChoosingHoleCard is false at once.
    std::exchange(dimLayer_, nullptr)
        ->runAction(act::sequence({act::fadeOut(LiftSeconds), act::removeSelf()}));
}

void GameScene::aiOpenCard() {
    breadcrumb();
    for (unsigned seat = UserSeat + 1; seat < seatCount_; ++seat) {
        aiOpenCardByPlayer(seat, 1);
    }
}

void GameScene::aiOpenCardByPlayer(unsigned seat, unsigned cardIndex) {
    game().openCardByIndex(seat, cardIndex, true);
    openDone();
}

// Counts one shown card per seat, and the call that completes the table starts the first turn:
// with 4 seats the user makes it 1 and the three others 2, 3 and 4. The test is for equality, so a
// missed call would leave the hand waiting.
void GameScene::openDone() {
    game().setCountOpen(game().getCountOpen() + 1);
    if (game().getCountOpen() == seatCount_) {
        playCardsShown();
        startFirstTurn();
    }
}

void GameScene::playCardsShown() {
    common::playEffectWithRandomPitch("bai_lat.mp3", 0.8f, 1.2f);
}

void GameScene::drawLastCard(stage::Vec2 place) {
    if (game().getGameMode() == PokerGameMode::Tutorial) {
        return;
    }
    stage::Sprite* cover = addCardBack(place, CoverZ);
    cover->setName("last_card_cover");
    lastCardCover_ = CardController::create();
    lastCardCover_->setCardSprite(cover);
    lastCardCover_->setOldPosition(place);
    // As a child of the cover the hand moves along when the cover is dragged. It must have no
    // parent at this point, which configHand and safeRemoveLastCard see to.
    hand_->setPosition(cover->contentSize().center());
    cover->addChild(hand_);
}

// Without a cover this does nothing, so both endings of a hand can call it unasked. The hand is
// taken off first because drawLastCard needs it again for another cover.
void GameScene::safeRemoveLastCard() {
    if (const auto cover = std::move(lastCardCover_)) {
        hand_->removeFromParent();
        cover->getCardSprite()->removeFromParent();
    }
}

} // namespace dizazavaz
