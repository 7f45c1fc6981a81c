/*
 * Carries a hand between the running game and the settings store. A save stores the profile first,
 * then the seats with their bets, the hand's state and the cards, and sets the saved mark last. A
 * load judges the stored hand while the table is still untouched, then fills the managers from the
 * store, clears the mark and builds the card views from the restored cards. The mark alone decides
 * whether there is a hand to continue.
 */
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Manager/SavedHand.hpp"
#include "Classes/Game/Manager/TableStore.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "rules/poker/PokerCardsManager.hpp"

#include <cstdio>

namespace dizazavaz {

using engine::poker::PokerCardsManager;

void GameManager::saveGame() {
    // Lives until the method returns, and so spans the flush in `saveData` as well as the one in
    // `gameSaveStatus`.
    const stage::SettingsStore::JoinedFlush allOrNothing;
    const PlayerManager& players = *PlayerManager::getInstance();
    players.saveData();

    // The seats and their bets share their keys with the saved hand.
    const bool running = isUserInRunningHand();
    // Without a running hand, a set mark means that an earlier hand still waits to be resumed, and
    // writing the seats now would mix new bets into it. The profile is stored in either case.
    if (gameMode_ == PokerGameMode::Tutorial || (!running && stored::readSavedMark())) {
        return;
    }
    players.saveGame();
    players.saveAI();
    if (running) {
        std::puts("");
        saveGameManagerData();
        saveCardsManagerData();
        gameSaveStatus(true, false);
        std::puts("");
    }
}

/// The status alone cannot tell: it is `Dealing` from the start of the program.
bool GameManager::isUserInRunningHand() const {
    return PlayerManager::getInstance()->isHandInPlay() && isRunning(hand_.gameStatus) &&
           isPlayerPlaying(UserSeat);
}

void GameManager::saveGameManagerData() const {
    stored::writeHandState(hand_);
}

void GameManager::saveCardsManagerData() const {
    stored::writeCards(PokerCardsManager::getInstance()->getMetaDataForRead(), maxPlayerInGame_);
}

void GameManager::gameSaveStatus(bool saved, bool onlyWhileChoosing) {
    // With `onlyWhileChoosing` false the mark is written in any mode and status. With true, a call
    // in the tutorial or outside `Playing` leaves the mark as it is.
    if (!onlyWhileChoosing ||
        (gameMode_ != PokerGameMode::Tutorial && hand_.gameStatus == PokerGameStatus::Playing)) {
        stored::writeSavedMark(saved);
        stage::SettingsStore::current().flush();
    }
}

bool GameManager::checkGameSaved() {
    if (!stored::readSavedMark()) {
        return false;
    }
    if (const auto flaw = SavedHand::read().findFlaw()) {
        stage::log(stage::LogLevel::Warn, "game", "The saved hand is dropped: " + std::string(*flaw));
        // Clearing the mark here makes the next check stop at its first test instead of judging
        // the same hand again.
        gameSaveStatus(false, false);
        return false;
    }
    return true;
}

bool GameManager::loadGame() {
    if (!checkGameSaved()) {
        return false;
    }
    const stage::SettingsStore::JoinedFlush allOrNothing;
    PlayerManager& players = *PlayerManager::getInstance();
    // The profile is read again below, and must then hold whatever the user has received since the save.
    players.saveData();

    // The cards are read for `maxPlayerInGame_` seats, so the count comes first, and equals the
    // one with which the hand was checked.
    setMaxPlayerInGame(SeatCount);
    loadGameManagerData();
    loadCardsmanagerData();
    // Replaces the user's seat as a whole. The bets that `loadGame` reads must therefore come
    // after it, or the user's share of the pot would be lost.
    players.loadData();
    players.loadGame();
    gameSaveStatus(false, false);
    gameMode_ = PokerGameMode::Resume;
    createCardControllerAfterLoadGame();
    return true;
}

void GameManager::loadGameManagerData() {
    // The reset must precede the read, which then replaces `hand_` as a whole.
    prepareForNewGame();
    hand_ = stored::readHandState();
    std::printf("\nGameManagerData: %s\n", stored::describe(hand_).c_str());
}

void GameManager::loadCardsmanagerData() {
    PokerCardsManager& dealer = *PokerCardsManager::getInstance();
    dealer.prepareForNewGame();
    dealer.setPokerMetaData(stored::readCards(maxPlayerInGame_));
}

} // namespace dizazavaz
