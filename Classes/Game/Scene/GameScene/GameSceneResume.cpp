/*
 * Rebuilds the table of a saved hand and goes on from where it stopped. The saved turn and the
 * count of shown cards tell whether the user has chosen a hole card; the cards are drawn by that,
 * and one of three paths follows: deal what is missing and let the user choose, let the AI seats
 * open theirs, or go on with a turn or a bet. The pot is drawn last, from the saved total.
 */
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Scene/GameScene/ChipFly.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "platform/stage/action/Actions.hpp"
#include "rules/poker/PokerCardsManager.hpp"

namespace dizazavaz {

namespace act = stage::act;

void GameScene::onResumeLastGame() {
    breadcrumb();
    const auto& dealer = engine::poker::PokerCardsManager::getInstance()->getMetaDataForRead();
    const auto userCards = dealer.seats[UserSeat].getCards(true).getSize();
    // The count of shown hole cards starts again with every turn, so it says nothing after turn 0.
    holeCardChosen_ = game().getTurn() > 0 || game().getCountOpen() > 0;
    loadGame_DrawCards();
    if (!holeCardChosen_) {
        // With one of two hole cards saved, one more round is dealt, from index 1. With both saved
        // the count is 0, and the choice opens straight away.
        loadGame_UserUnOpened(HoleCardCount - userCards, userCards);
    } else if (game().getTurn() == 0 && game().getCountOpen() == 1) {
        loadGame_UserOpened_AiUnOpened();
    } else {
        loadGame_UserOpened_AiOpened();
    }
    chipFly_->preDrawChips(records().chipTotal);
}

void GameScene::loadGame_DrawCards() {
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        // The user sees the own closed card once the choice is made; before that it stays face
        // down, as do the closed cards of the others.
        const bool seesOwnCards = seat == UserSeat && holeCardChosen_ && game().isPlayerPlaying(UserSeat);
        for (unsigned cardIndex = 0; CardController * view : game().getCardController(seat)) {
            view->setCardSprite(addCardBack(cardPlace(seat, cardIndex++), restingZ(*view)));
            if (view->getOpening()) {
                view->openCard(true);
            } else if (seesOwnCards) {
                view->openCard(false);
                view->dim(true);
            }
        }
    }
}

void GameScene::loadGame_UserUnOpened(unsigned count, unsigned firstIndex) {
    std::vector<stage::ActionPtr> steps;
    for (unsigned i = 0; i < count; ++i) {
        steps.push_back(act::call([this, cardIndex = firstIndex + i] { distributeCards(cardIndex); }));
        // For two rounds this gives the pace of gameStart: dealSeconds after the first, and one
        // DealStep more after the second.
        steps.push_back(act::delay(dealSeconds() + DealStep * static_cast<float>(i)));
    }
    steps.push_back(act::call([this] { openCard(); }));
    runAction(act::sequence(std::move(steps)));
}

void GameScene::loadGame_UserOpened_AiUnOpened() {
    // openDone counts on from the saved 1, so these seats complete the table and start the first
    // turn.
    aiOpenCard();
}

void GameScene::loadGame_UserOpened_AiOpened() {
    if (game().getTurn() == 0) {
        return startFirstTurn();
    }
    loadGame_DrawTitles();
    // A turn begins a moment before its card is dealt, and the hand may have been saved in between.
    if (!game().isTurnDealt()) {
        newTurn();
    } else {
        runAction(act::call([this] { bet(); }));
    }
}

void GameScene::loadGame_DrawTitles() {
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        if (!game().isPlayerPlaying(seat)) {
            showOperationTitle(seat);
        }
    }
    if (game().getLastPlayerIdBet() == NoSeat) {
        return;
    }
    unsigned seat = game().getLastPlayerIdBet() % seatCount_;
    do {
        // A seat that went all in with its stake has made no operation to show.
        if (!records().seats[seat].historyOperation.empty()) {
            showOperationTitle(seat);
        }
        // Goes from the last bettor round to the seat before the current player: with 4 seats,
        // last bettor 2 and current player 1, the seats are 2, 3 and 0. If both are the same seat,
        // the loop goes once round the whole table, because the test comes after the step.
        seat = (seat + 1) % seatCount_;
    } while (seat != game().getCurrentPlayerId());
}

} // namespace dizazavaz
