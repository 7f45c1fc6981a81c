#pragma once

#include "Classes/Game/Common/Singleton.hpp"
#include "Classes/Game/Manager/HandState.hpp"
#include "rules/poker/AI.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dizazavaz {

class CardController;

/// The data side of a hand: it leads the dealer and the `PlayerManager` through deals, betting and saving.
/// The table scene decides when each step happens. Engine thread only.
class GameManager : public Singleton<GameManager> {
public:
    const HandState& getHandState() const { return hand_; }

    PokerGameMode getGameMode() const { return gameMode_; }
    void setGameMode(PokerGameMode mode) { gameMode_ = mode; }
    PokerTurn getTurn() const { return hand_.turn; }
    void setTurn(PokerTurn turn) { hand_.turn = turn; }
    unsigned getFirstPlayerIdDistributeCard() const { return hand_.firstPlayerIdDistributeCard; }
    void setFirstPlayerIdDistributeCard(unsigned seat) { hand_.firstPlayerIdDistributeCard = seat; }
    unsigned getFirstPlayerIdBet() const { return hand_.firstPlayerIdBet; }
    void setFirstPlayerIdBet(unsigned seat) { hand_.firstPlayerIdBet = seat; }
    unsigned getCountCircle() const { return hand_.countCircle; }
    void setCountCircle(unsigned count) { hand_.countCircle = count; }
    unsigned getCountOpen() const { return hand_.countOpen; }
    void setCountOpen(unsigned count) { hand_.countOpen = count; }
    unsigned getCardLocalZOrder() const { return hand_.cardLocalZOrder; }
    void setCardLocalZOrder(unsigned zOrder) { hand_.cardLocalZOrder = zOrder; }
    unsigned getWinnerCurrentGame() const { return hand_.winnerCurrentGame; }
    void setWinnerCurrentGame(unsigned seat) { hand_.winnerCurrentGame = seat; }
    unsigned getWinnerLastGame() const { return hand_.winnerLastGame; }
    void setWinnerLastGame(unsigned seat) { hand_.winnerLastGame = seat; }
    PokerGameStatus getGameStatus() const { return hand_.gameStatus; }
    void setGameStatus(PokerGameStatus status) { hand_.gameStatus = status; }
    unsigned getLastPlayerIdBet() const { return hand_.lastPlayerIdBet; }
    unsigned getCurrentPlayerId() const { return hand_.currentPlayerId; }
    unsigned getcountPlayerFollow() const { return hand_.countPlayerFollow; }

    /// The number of earlier starts of the program, so 0 on the first.
    int getTimePlayed() const { return timePlayed_; }
    void setTimePlayed(int count) { timePlayed_ = count; }

    unsigned getMaxPlayerInGame() const { return maxPlayerInGame_; }
    /// Also tells the `PlayerManager` and the dealer.
    void setMaxPlayerInGame(unsigned count);

    engine::poker::AI* getAIWorkSpace() const { return aiWorkSpace_.get(); }
    void setAIWorkSpace(engine::poker::AI::Owner workSpace) { aiWorkSpace_ = std::move(workSpace); }

    // Settings

    /// The card style's number, with which the names of its sprites begin.
    const std::string& getCardResName() const { return cardResName_; }
    void setCardResName(std::string name) { cardResName_ = std::move(name); }
    void configCardResName();

    /// How many seconds a seat has for an operation.
    unsigned getMaxTimeComputing() const { return maxTimeComputing_; }
    void setMaxTimeComputing(unsigned seconds) { maxTimeComputing_ = seconds; }
    void configTimeComputing();

    /// The sprite's name in the current card style.
    std::string trueName(std::string_view name) const;
    /// The title image's name in the current language.
    std::string trueNameByLanguage(std::string_view name) const;

    // The steps of a hand

    void prepareForNewGame();
    void prepareForNewTurn();
    void resetAllCardsByTurn();

    /// One card and its view for every playing seat. Turn 0 takes two of these.
    void distributeCard();
    void afterDistribute(bool isOpen);

    /// Whether the playing seats hold all the cards of this turn. A hand can be saved before they do.
    bool isTurnDealt() const;

    /// False, with nothing changed, when the seat may not do that or the code is no operation.
    bool doOperation(unsigned seat, PokerOperation operation);
    bool doOperation(unsigned seat, int code) { return doOperation(seat, static_cast<PokerOperation>(code)); }

    /// Whether this turn's betting is over.
    bool isNewTurn() const { return hand_.countPlayerFollow == 0; }
    bool isGameOver() const { return getCountPlayerPlaying() == 1; }
    bool isPlayerPlaying(unsigned seat) const;
    unsigned getCountPlayerPlaying() const;
    bool isBetAvailable() const;

    /// The seat that a computer player measures itself against.
    unsigned getEnemyId(unsigned seat) const;

    /// The first call of a hand decides, and `getWinnerCurrentGame` keeps the answer.
    unsigned getWinner();
    PokerCardsType getPokerCardType(unsigned seat, bool withClose) const;

    // The card views

    /// In dealing order. The views live until `clearCards`.
    std::vector<CardController*> getCardController(unsigned seat) const;

    void openCardByIndex(unsigned seat, unsigned index, bool animated);
    void openCard(unsigned seat);
    void openAllCardOfPlayerPlaying();
    void openAllCardOfPlayerPlayingTutorialMode();
    void closeCard(unsigned seat);

    /// Dims the seat's face-up cards that are no part of its hand type.
    void dimGameOverCards(unsigned seat, bool withClose);
    void cbChangeCardsStyle();
    void clearCards();

    // The tutorial

    int getTutorialIndex() const { return tutorialIndex_; }
    void setTutorialIndex(int index) { tutorialIndex_ = index; }
    void startTutorial(int index);
    /// The mode and the two seats stay until the next game sets its own.
    void endTutorial();

    // The saved hand

    /// Commits the profile, the seats and, if the user is in a running hand, that hand, all as one.
    /// Away from a running hand it leaves an earlier saved hand as it is.
    void saveGame();

    /// Whether there is a hand to continue. One that cannot be real is dropped here, with a log line.
    bool checkGameSaved();

    /// Restores the saved hand, which is then saved no longer. False, with no effect, when there is none.
    bool loadGame();

    /// Sets or clears the mark of a saved hand; with `onlyWhileChoosing`, only in the status `Playing` of a
    /// hand that is not the tutorial's.
    void gameSaveStatus(bool saved, bool onlyWhileChoosing);

    void saveGameManagerData() const;
    void saveCardsManagerData() const;
    void loadGameManagerData();
    void loadCardsmanagerData();
    void createCardControllerAfterLoadGame();

private:
    friend Singleton;

    /// Counts one more start of the program in the store.
    GameManager();
    ~GameManager();

    void configTimePlayed();

    bool applyOperation(unsigned seat, PokerOperation operation);
    bool doPush(unsigned seat, PokerOperation operation);
    bool canAct(unsigned seat) const;
    void countAnswer();
    void resetCountPlayerFollow();
    void configCurPlayer();
    void configCircle();

    void addCardController(unsigned seat, engine::core::Card card, bool isOpen, unsigned zOrder);
    void openHands(unsigned seatCount);

    bool isUserInRunningHand() const;

    PokerGameMode gameMode_ = PokerGameMode::NewGame;
    HandState hand_;
    int timePlayed_ = 0;
    unsigned maxPlayerInGame_ = SeatCount;
    int tutorialIndex_ = 0;
    std::array<std::vector<std::unique_ptr<CardController>>, SeatCount> cardControllers_;
    engine::poker::AI::Owner aiWorkSpace_;
    std::string cardResName_;
    unsigned maxTimeComputing_ = 0;
};

} // namespace dizazavaz
