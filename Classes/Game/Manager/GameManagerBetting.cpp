/*
 * Carries out one seat's operation and moves the table on. PlayerManager may refuse it, and then
 * nothing here changes; otherwise countPlayerFollow, the number of answers still owed, is brought
 * up to date, the next seat is chosen and the circle is counted. The turn's betting is over when
 * that number reaches 0.
 */
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "rules/poker/PokerCardsManager.hpp"

#include <cstdio>

namespace dizazavaz {
namespace {

const PlayerData& player(unsigned seat) {
    return PlayerManager::getInstance()->getPlayerData(seat);
}

bool makeRaise(unsigned seat, PokerOperation operation) {
    PlayerManager& players = *PlayerManager::getInstance();
    switch (operation) {
    case PokerOperation::RaiseStake: return players.doPush(seat);
    case PokerOperation::RaiseDouble: return players.doPushDouble(seat);
    case PokerOperation::RaiseHalf: return players.doPushHalf(seat);
    case PokerOperation::RaiseQuarter: return players.doPushQuarter(seat);
    case PokerOperation::RaiseWhole: return players.doPushAll(seat);
    // A number cast to no known operation ends up here and is refused.
    default: return false;
    }
}

} // namespace

bool GameManager::doOperation(unsigned seat, PokerOperation operation) {
    if (!applyOperation(seat, operation)) {
        return false;
    }
    configCurPlayer();
    // Looks at the seat that configCurPlayer has just chosen, so the two calls cannot be swapped.
    configCircle();
    return true;
}

bool GameManager::applyOperation(unsigned seat, PokerOperation operation) {
    PlayerManager& players = *PlayerManager::getInstance();
    switch (operation) {
    case PokerOperation::Check: return players.doNotPush(seat);
    case PokerOperation::Call:
        if (!players.doFollow(seat)) {
            return false;
        }
        countAnswer();
        return true;
    case PokerOperation::Fold:
        players.doDiscard(seat);
        engine::poker::PokerCardsManager::getInstance()->setGiveUp(seat);
        closeCard(seat);
        countAnswer();
        return true;
    default: return doPush(seat, operation);
    }
}

bool GameManager::doPush(unsigned seat, PokerOperation operation) {
    if (!makeRaise(seat, operation)) {
        return false;
    }
    hand_.lastPlayerIdBet = seat;
    // PlayerManager may have entered the raise as a call; it then answers the earlier raise and
    // asks nothing new of the others.
    if (player(seat).historyOperation.back() == codeOf(PokerOperation::Call)) {
        countAnswer();
    } else {
        std::puts("resetCountPlayerFollow");
        resetCountPlayerFollow();
    }
    return true;
}

bool GameManager::isBetAvailable() const {
    unsigned count = 0;
    for (unsigned seat = 0; seat < maxPlayerInGame_; ++seat) {
        count += isPlayerPlaying(seat) && !player(seat).done ? 1 : 0;
    }
    return count > 1;
}

bool GameManager::canAct(unsigned seat) const {
    return isPlayerPlaying(seat) && player(seat).canBet();
}

void GameManager::countAnswer() {
    // The count is unsigned: going below 0 would wrap to a huge number, and isNewTurn would stay
    // false.
    if (hand_.countPlayerFollow > 0) {
        --hand_.countPlayerFollow;
    }
}

void GameManager::resetCountPlayerFollow() {
    hand_.countPlayerFollow = 0;
    for (unsigned seat = 0; seat < maxPlayerInGame_; ++seat) {
        // The raiser is counted even when it can no longer act, so that the closing countAnswer
        // takes off the raiser and not a seat that owes an answer. If seat 1 of four raises with
        // its last chips, 3 others plus 1 make 4, less 1 leaves 3 answers.
        if (canAct(seat) || (seat == hand_.lastPlayerIdBet && isPlayerPlaying(seat))) {
            ++hand_.countPlayerFollow;
        }
    }
    // Whoever raised, or is about to open, owes no answer.
    countAnswer();
}

void GameManager::configCurPlayer() {
    if (getCountPlayerPlaying() < 2) {
        return;
    }
    // Goes round the table and reaches the current seat last, so that seat stays when no other can
    // act. With four seats and seat 3 current, step 1 gives seat 0.
    for (unsigned step = 1; step <= maxPlayerInGame_; ++step) {
        if (const unsigned seat = (hand_.currentPlayerId + step) % maxPlayerInGame_; canAct(seat)) {
            hand_.currentPlayerId = seat;
            return;
        }
    }
}

void GameManager::configCircle() {
    // A circle is complete when the move comes back to the seat that bet first. The first and last
    // turns use up none.
    if (hand_.currentPlayerId == hand_.firstPlayerIdBet && hand_.turn != 0 && hand_.turn != LastTurn) {
        --hand_.countCircle;
    }
}

} // namespace dizazavaz
