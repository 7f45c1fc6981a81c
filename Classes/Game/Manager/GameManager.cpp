/*
 * Moves a hand from deal to deal and settles who starts, who bets first and who wins.
 * PokerCardsManager holds the cards and knows which seats still play, PlayerManager holds the
 * players' data, and hand_ ties them together with the turn, the acting seat and the counters.
 * prepareForNewGame resets all three; distributeCard then deals a round and picks the first seat
 * to bet, and prepareForNewTurn moves to the next turn once betting is over. The tutorial runs on
 * the same steps with fewer seats and its own stake.
 */
#include "Classes/Game/Manager/GameManager.hpp"

#include "Classes/Game/Common/Preferences.hpp"
#include "Classes/Game/Manager/CardController.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "rules/core/Random.hpp"
#include "rules/poker/PokerCardsManager.hpp"

#include <algorithm>

namespace dizazavaz {
namespace {

using engine::poker::PokerCardsManager;

constexpr const char* TimePlayedKey = "KEY_GM_TIME_PLAYED";

/// Far enough below the largest `int` that counting on from a damaged value cannot overflow.
constexpr int MostTimesPlayed = 1'000'000'000;

constexpr ChipType TutorialStake = 250;

// The last turn gets 3 to 5 circles at random, any other its own number plus one, so turn 1 gets
// 2.
unsigned circlesOf(PokerTurn turn) {
    return turn == LastTurn ? 3 + engine::core::Random::next48() % 3 : turn + 1;
}

} // namespace

GameManager::GameManager() : aiWorkSpace_(engine::poker::AI::createAI()) {
    configTimePlayed();
    configTimeComputing();
    configCardResName();
}

GameManager::~GameManager() = default;

void GameManager::configTimePlayed() {
    stage::SettingsStore& store = stage::SettingsStore::current();
    // Keeps the count from before this start and stores one more: a stored 4 stays 4 here and
    // becomes 5 in the store. A negative value counts as 0.
    timePlayed_ = std::clamp(store.getInt(TimePlayedKey), 0, MostTimesPlayed);
    store.setInt(TimePlayedKey, timePlayed_ + 1);
    store.flush();
}

void GameManager::configTimeComputing() {
    maxTimeComputing_ = common::turnTimeSeconds(common::storedTurnTime());
}

void GameManager::configCardResName() {
    cardResName_ = std::to_string(common::storedCardStyle());
}

std::string GameManager::trueName(std::string_view name) const {
    return cardResName_ + std::string(name);
}

// The digit is a character set before the name, so "title" becomes "0title" in Vietnamese and
// "1title" otherwise.
std::string GameManager::trueNameByLanguage(std::string_view name) const {
    return (isVietnamese() ? '0' : '1') + std::string(name);
}

void GameManager::setMaxPlayerInGame(unsigned count) {
    maxPlayerInGame_ = std::min(count, SeatCount);
    PlayerManager::getInstance()->setMaxPlayerInGame(count);
    PokerCardsManager::getInstance()->setMaxPlayerInGame(count);
}

void GameManager::prepareForNewGame() {
    PlayerManager::getInstance()->prepareForNewGame();
    PokerCardsManager::getInstance()->prepareForNewGame();
    gameMode_ = PokerGameMode::NewGame;
    // Builds a new state from the old one: only the winner, now as last winner, and the status
    // carry over, and every other field returns to its default. A hand that ended without a known
    // winner passes the user's seat on, since distributeCard needs a real seat for turn 0.
    hand_ = {.winnerLastGame = hand_.winnerCurrentGame == NoSeat ? UserSeat : hand_.winnerCurrentGame,
             .gameStatus = hand_.gameStatus};
    clearCards();
    resetCountPlayerFollow();
}

void GameManager::prepareForNewTurn() {
    // Cleared before resetCountPlayerFollow below, which would otherwise still count the last
    // turn's raiser.
    hand_.lastPlayerIdBet = NoSeat;
    hand_.countOpen = 0;
    hand_.countCircle = circlesOf(++hand_.turn);
    PlayerManager::getInstance()->prepareForNewTurn();
    PokerCardsManager::getInstance()->prepareForNewTurn();
    resetCountPlayerFollow();
}

void GameManager::resetAllCardsByTurn() {
    PokerCardsManager::getInstance()->resetAllCardsByTurn();
}

void GameManager::distributeCard() {
    PokerCardsManager& dealer = *PokerCardsManager::getInstance();
    switch (hand_.turn) {
    case 0: hand_.firstPlayerIdDistributeCard = hand_.winnerLastGame; break;
    case 1: hand_.firstPlayerIdDistributeCard = dealer.getStrongestPlayer(hand_.turn); break;
    // Still the seat chosen after the previous round, as afterDistribute replaces it only once
    // these cards are dealt.
    default: hand_.firstPlayerIdDistributeCard = hand_.firstPlayerIdBet; break;
    }
    // Cards of the first and last turns are dealt face down, those between face up.
    const bool isOpen = hand_.turn != 0 && hand_.turn != LastTurn;
    dealer.distributeCards(isOpen);
    afterDistribute(isOpen);
}

void GameManager::afterDistribute(bool isOpen) {
    PokerCardsManager& dealer = *PokerCardsManager::getInstance();
    for (unsigned seat = 0; seat < maxPlayerInGame_; ++seat) {
        if (isPlayerPlaying(seat)) {
            addCardController(seat, dealer.getMetaDataForRead().seats[seat].lastCard, isOpen,
                              hand_.cardLocalZOrder);
        }
    }
    // Raised once a round, not once a seat, so each round's cards get a higher order than the
    // round before.
    ++hand_.cardLocalZOrder;

    hand_.firstPlayerIdBet = hand_.turn == 0 ? UserSeat : dealer.getStrongestPlayer(hand_.turn);
    hand_.currentPlayerId = hand_.firstPlayerIdBet;
    // configCurPlayer starts its search one seat further on, so it is called only when the chosen
    // seat cannot act. firstPlayerIdBet keeps the original choice.
    if (!canAct(hand_.currentPlayerId)) {
        configCurPlayer();
    }
}

bool GameManager::isTurnDealt() const {
    const auto& seats = PokerCardsManager::getInstance()->getMetaDataForRead().seats;
    // One seat with enough cards is proof, because seats that have folded get no more and would
    // fail a test of all.
    return std::ranges::any_of(
        seats, [&](const auto& seat) { return seat.getCards(true).getSize() >= cardsAfter(hand_.turn); });
}

bool GameManager::isPlayerPlaying(unsigned seat) const {
    return PokerCardsManager::getInstance()->isPlayerPlaying(seat);
}

unsigned GameManager::getCountPlayerPlaying() const {
    return PokerCardsManager::getInstance()->getCountPlayerPlaying();
}

// While the user plays, the answer is the user, whoever asks. After that it is the first seat to
// bet, unless that is the asker or is out, then the lowest other playing seat above the user's.
// With no rival left it falls back to the user's seat.
unsigned GameManager::getEnemyId(unsigned seat) const {
    const auto isRival = [&](unsigned other) { return other != seat && isPlayerPlaying(other); };
    if (isPlayerPlaying(UserSeat)) {
        return UserSeat;
    }
    if (isRival(hand_.firstPlayerIdBet)) {
        return hand_.firstPlayerIdBet;
    }
    for (unsigned other = UserSeat + 1; other < maxPlayerInGame_; ++other) {
        if (isRival(other)) {
            return other;
        }
    }
    return UserSeat;
}

unsigned GameManager::getWinner() {
    // A reference into hand_, so the loop's result is stored as it is found and later calls return
    // it at once.
    unsigned& best = hand_.winnerCurrentGame;
    if (best != NoSeat) {
        return best;
    }
    const auto beatsBest = [&](unsigned seat) {
        return PokerCardsManager::getInstance()->compare(best, seat) == engine::poker::Comparison::RightWins;
    };
    for (unsigned seat = 0; seat < maxPlayerInGame_; ++seat) {
        // The test for NoSeat comes first so that compare is never given it. Only a clear win
        // replaces the best, so on a tie the lower seat keeps it.
        if (isPlayerPlaying(seat) && (best == NoSeat || beatsBest(seat))) {
            best = seat;
        }
    }
    return best;
}

PokerCardsType GameManager::getPokerCardType(unsigned seat, bool withClose) const {
    return PokerCardsManager::getInstance()->getPokerCardsType(seat, withClose);
}

void GameManager::startTutorial(int index) {
    tutorialIndex_ = index;
    // In this mode DailyTaskManager counts no operations.
    gameMode_ = PokerGameMode::Tutorial;
    setMaxPlayerInGame(TutorialSeats);
    // The real stake is put aside with the real table, so that goes first.
    PlayerManager::getInstance()->startTutorial();
    PlayerManager::getInstance()->setChipBet(TutorialStake);
    PokerCardsManager::getInstance()->setTutorialIndex(index);
    PokerCardsManager::getInstance()->setConstCard(true);
}

void GameManager::endTutorial() {
    // Nothing of the tutorial outlives it: a hand played next is the player's own.
    gameMode_ = PokerGameMode::NewGame;
    setMaxPlayerInGame(SeatCount);
    PlayerManager::getInstance()->endTutorial();
    PokerCardsManager::getInstance()->setConstCard(false);
}

} // namespace dizazavaz
