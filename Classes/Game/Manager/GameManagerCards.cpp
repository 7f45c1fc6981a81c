#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Manager/CardController.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "rules/poker/PokerCardsManager.hpp"

#include <algorithm>

namespace dizazavaz {

using engine::core::Card;
using engine::core::CardCollection;
using engine::poker::PokerCardsManager;

std::vector<CardController*> GameManager::getCardController(unsigned seat) const {
    std::vector<CardController*> views;
    for (const auto& view : cardControllers_.at(seat)) {
        views.push_back(view.get());
    }
    return views;
}

void GameManager::addCardController(unsigned seat, Card card, bool isOpen, unsigned zOrder) {
    CardController& view = *cardControllers_[seat].emplace_back(CardController::create());
    view.setCard(card);
    view.setOpening(isOpen);
    view.setCardLocalZOrder(zOrder);
}

void GameManager::createCardControllerAfterLoadGame() {
    clearCards();
    for (unsigned seat = 0; seat < maxPlayerInGame_; ++seat) {
        const auto& cards = PokerCardsManager::getInstance()->getMetaDataForRead().seats[seat];
        const auto add = [&](CardCollection group, bool isOpen) {
            for (const Card card : group) {
                addCardController(seat, card, isOpen, static_cast<unsigned>(cardControllers_[seat].size()));
            }
        };
        // A row lies in the order of the deal, with the kept hole card first. The sets tell that order no
        // further than hidden before shown, but the last card dealt goes back where it lay, at the end: the
        // second hole card while both are hidden, the card of the turn, or the fifth card. At the start of
        // the first turn the last card is a placeholder, which the seat may hold as its kept card: that one
        // stays first.
        const Card last = cards.lastCard;
        const bool lastLiesLast = cards.openCards.contains(last) ||
                                  (cards.closeCards.getSize() == 2 && cards.closeCards.contains(last));
        const CardCollection lastDealt = lastLiesLast ? CardCollection{last} : CardCollection();
        add(cards.closeCards - lastDealt, false);
        add(cards.openCards - lastDealt, cards.playing);
        const bool isFifthCard = cards.closeCards.contains(last) && hand_.turn != 0;
        add(lastDealt, cards.openCards.contains(last) ? cards.playing
                                                      : isFifthCard && seat == UserSeat && cards.playing);
    }
}

void GameManager::openCardByIndex(unsigned seat, unsigned index, bool animated) {
    CardController& view = *cardControllers_.at(seat).at(index);
    view.dim(false);
    PokerCardsManager::getInstance()->openCard(seat, view.getCard());
    if (animated) {
        view.openCardWithAnimations(true);
    } else {
        view.openCard(true);
    }
}

void GameManager::openCard(unsigned seat) {
    for (unsigned index = 0; index < cardControllers_.at(seat).size(); ++index) {
        openCardByIndex(seat, index, false);
    }
}

void GameManager::openAllCardOfPlayerPlaying() {
    openHands(maxPlayerInGame_);
}

void GameManager::openAllCardOfPlayerPlayingTutorialMode() {
    openHands(TutorialSeats);
}

void GameManager::openHands(unsigned seatCount) {
    for (unsigned seat = 0; seat < seatCount; ++seat) {
        if (!isPlayerPlaying(seat)) {
            continue;
        }
        const auto count = static_cast<unsigned>(cardControllers_[seat].size());
        if (count > HandSize) {
            breadcrumb("Tai sao cho nay lai co 6 la bai ?");
        }
        for (unsigned index = 0; index < std::min(count, HandSize); ++index) {
            openCardByIndex(seat, index, seat != UserSeat);
        }
    }
}

void GameManager::closeCard(unsigned seat) {
    for (const auto& view : cardControllers_.at(seat)) {
        view->dim(false);
        view->closeCard();
    }
}

void GameManager::dimGameOverCards(unsigned seat, bool withClose) {
    const CardCollection best = PokerCardsManager::getInstance()->getStrongestCards(seat, withClose);
    for (const auto& view : cardControllers_.at(seat)) {
        if (view->getOpening() && !best.contains(view->getCard())) {
            view->dim(true);
        }
    }
}

void GameManager::cbChangeCardsStyle() {
    for (const auto& row : cardControllers_) {
        for (const auto& view : row) {
            view->cbChangeCardsStyle();
        }
    }
}

void GameManager::clearCards() {
    for (auto& row : cardControllers_) {
        for (const auto& view : row) {
            if (stage::Sprite* const sprite = view->getCardSprite()) {
                sprite->removeFromParent();
            }
        }
        row.clear();
    }
}

} // namespace dizazavaz
