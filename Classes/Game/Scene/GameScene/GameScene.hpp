#pragma once

#include "Classes/Game/Common/LayoutClass.hpp"
#include "Classes/Game/Common/Taps.hpp"
#include "Classes/Game/Manager/CardController.hpp"
#include "Classes/Game/Manager/CardTitleController.hpp"
#include "Classes/Game/Manager/ChipBetController.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "platform/stage/audio/Speaker.hpp"
#include "platform/stage/render/Progress.hpp"
#include "platform/stage/scene/Layer.hpp"
#include "platform/stage/scene/Scene.hpp"
#include "platform/stage/skeleton/Skeleton.hpp"
#include "platform/stage/ui/Button.hpp"
#include "platform/stage/ui/Text.hpp"
#include "rules/poker/AI.hpp"

#include <array>
#include <future>

namespace dizazavaz {

class ChipFly;
class InterstitialAdComponent;

/// The table. The hand lives in `GameManager` and `PlayerManager`; this class gives it its pace, shows it and
/// takes the user's input. Its steps are chained by actions and timers, so pausing the tree pauses the hand.
class GameScene : public LayoutClass<GameScene, stage::Layer>, public Entrance {
public:
    /// The tutorial's table or the plain one, by the game mode. Null when its layout is damaged.
    static stage::Scene* createScene();

    GameScene();

    bool init() override;
    bool assignMember(std::string_view name, stage::Node& member) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    void draw(stage::Renderer& renderer, const stage::DrawState& state) override;

    /// While the user's hole cards are lifted and a tap on one would keep it.
    bool isChoosingHoleCard() const;

    /// Blocks until no computer player is computing. The table never does so between frames, but a replay
    /// from a seed must, since the worker draws from the same random source.
    void awaitDecision() const;

protected:
    static GameManager& game() { return *GameManager::getInstance(); }
    static PlayerManager& players() { return *PlayerManager::getInstance(); }
    static const PlayerMetaData& records() { return *players().getMetaDataForRead(); }

    // What the tutorial does differently
    virtual void configGame();
    virtual bool configOnnTouchBegan(const stage::Touch& touch);
    virtual void configOnTouchEnded(const stage::Touch& touch);
    virtual void cbBet(PokerOperation operation);
    virtual void cbBack();
    virtual void cbReplay();
    virtual void bettingUser();
    virtual void bettingAITurn();
    virtual void showCompareCard();
    virtual void aiUpdate();
    virtual void updateAllInformation();
    virtual void onTutorialGame() {}
    virtual void onEndGame();
    virtual float turnSeconds() const;

    void onKeyReleased(stage::KeyEvent& event) override;

    void onNewGame();
    /// The same table, cleared for another hand that starts in a moment.
    void startNextHand();
    void showdown(void (GameManager::*openCards)());

    /// Runs `leave` at once if the user has nothing at stake, and otherwise asks first.
    void confirmLeaving(const std::function<void()>& leave);
    void doBack();
    /// A message box after which there is nothing to do but leave.
    void showFarewell(const std::string& message);

    stage::Button& operationButton(PokerOperation operation) const;
    /// The one whose box holds this place, in the coordinates of the buttons' parent. Null for none.
    const stage::Button* operationButtonAt(stage::Vec2 place) const;
    void buttonController(PokerOperation operation, bool enabled);
    void aiDoOperation(engine::poker::PokerAIOutput output);
    void scheduleUpdate();
    void unscheduleUpdate();

private:
    /// Under "super". A card at rest lies at its view's z-order plus one.
    enum ZOrder { ChipsZ = 6, FlyingCardZ = 7, CoverZ = 8, DeckZ = 10, DimLayerZ = 11, LiftedCardZ = 12 };
    enum class Command { Back, Settings, Replay };

    static constexpr std::size_t OperationCount = 8;
    static constexpr unsigned HoleCardCount = 2;
    static constexpr unsigned LastCardIndex = HandSize - 1;
    /// The time from one card's start to the next one's, which is also how long a card flies.
    static constexpr float DealStep = 0.2f;

    /// The parts of a seat's panel.
    struct SeatPanel {
        stage::Node* highlight;
        stage::Node* plate;
        stage::Sprite* avatar;
        stage::Node* firstCard;
    };

    // GameSceneSetup.cpp
    void moveUIInsideSafeArea();
    void configAds();
    void configButtonsBet();
    void configButtonsOther();
    void configChipBetLabel();
    void configNodeInfor();
    void configCardLead();
    void configChipFly();
    void configCardTitleController();
    void configAddTouchListener();
    void configProgressTimer();
    void configHand();
    void drawResult();
    void buttonsAnimation();

    // GameScene.cpp
    void checkAndStartGame();
    void prepareForNewGame();
    void updateInformation(unsigned seat, const PlayerData& data);
    void onChangeLanguage();
    /// The sheets of which the table may draw any frame: the cards of the chosen style, the chips, the
    /// table's own pieces and the titles in the current language.
    void configSheets();
    void onChangeLanguageBetText();
    void cbChangeCardsStyle();
    void cbSettings();
    void onSettingsClosed();
    void buttonOtherTouchEventListenter(Command command);

    // GameSceneDealing.cpp
    void gameStart();
    void flyChipForStartNewGame();
    void flyChip(unsigned seat, ChipType amount, bool refresh, bool sound);
    stage::Vec2 potPlace() const;
    stage::Vec2 hangingFromTop(const stage::Node& node) const;
    stage::Vec2 cardPlace(unsigned seat, unsigned cardIndex) const;
    stage::Sprite* addCardBack(stage::Vec2 place, int zOrder);
    static int restingZ(const CardController& view);
    static float dealSeconds();
    void distributeCards(unsigned cardIndex);
    void distributeCardToPlayer(unsigned seat, unsigned cardIndex, float delay);
    void startFirstTurn();
    void newTurn();
    void updateCardTitlesByCardType();
    void setCardTitlesVisible(bool visible);

    // GameSceneHiddenCards.cpp
    void openCard();
    void userOpenCard();
    void actionsCardForChoice();
    void liftCard(CardController& view, unsigned cardIndex);
    void chooseHoleCardAt(stage::Vec2 location);
    void actionsCardAfterChoice();
    void aiOpenCard();
    void aiOpenCardByPlayer(unsigned seat, unsigned cardIndex);
    void openDone();
    static void playCardsShown();
    void drawLastCard(stage::Vec2 place);
    void configOnTouchMoving(const stage::Touch& touch);
    void safeRemoveLastCard();

    // GameSceneBetting.cpp
    void bet();
    void closeBettingRound();
    void betting();
    void disableAllButton();
    void buttonBetTouchEventListenter(PokerOperation operation);
    void bettingAI(unsigned seat, const std::vector<int>& operations);
    void afterBetOperation(unsigned seat, PokerOperation operation);
    void audioBet(unsigned seat, PokerOperation operation);
    void showOperationTitle(unsigned seat);
    void hideCardTypeTitles();
    bool isDecisionRunning() const;
    void onTimeUp();

    // GameSceneClock.cpp
    void update(float seconds);
    void startClock();
    /// Also before the table pauses for a popup: the clock stands still under it, and starts to tick again
    /// as it runs on.
    void stopTicking();
    void resetProgressTimer();
    void updateProgressTimer();
    void betChangeStatusSpriteNotification(unsigned seat, bool on);
    void betOffAllSpriteNotification();

    // GameSceneResults.cpp
    void endHand();
    void contactTaskManagerForEndGame();
    void submitScore();
    void compareCardSchedule();
    void gameoverSchedule();
    void gameOver();
    void showGameOverCard();
    void settle();
    void schedulePayout();
    void saveAndAnnounceWinner();
    stage::Skeleton& resultAnimation(unsigned seat, bool won) const;
    void showResult(unsigned seat, bool won);
    void hideResult();
    void showChipsResult();
    void flyEndGame();
    void dimGameOverCards(bool withClose);
    void audioCompare();
    void audioGameOver();
    void audioWinner();

    // GameSceneResume.cpp
    void onResumeLastGame();
    void loadGame_DrawCards();
    void loadGame_UserUnOpened(unsigned count, unsigned firstIndex);
    void loadGame_UserOpened_AiUnOpened();
    void loadGame_UserOpened_AiOpened();
    void loadGame_DrawTitles();

    // From the layout file
    stage::Layer* super_ = nullptr;
    stage::Widget* buttons_ = nullptr;
    stage::Layer* animationParent_ = nullptr;
    stage::Text* choiceHoleCard_ = nullptr;
    stage::Text* betText_ = nullptr;
    stage::Ref<stage::Skeleton> hand_;
    std::array<stage::Button*, OperationCount> operationButtons_{};
    stage::Button* backButton_ = nullptr;
    stage::Button* settingsButton_ = nullptr;
    stage::Button* replayButton_ = nullptr;
    std::vector<SeatPanel> seats_;

    unsigned seatCount_ = 0;
    float cardScale_ = 1;
    InterstitialAdComponent* interstitialComponent_ = nullptr;
    std::unique_ptr<ChipBetController> chipBetController_;
    std::vector<std::unique_ptr<CardTitleController>> cardTitleControllers_;
    ChipFly* chipFly_ = nullptr;
    stage::Sprite* deckSprite_ = nullptr;
    std::vector<stage::Ref<stage::Texture>> sheets_;

    std::unique_ptr<CardController> lastCardCover_;
    stage::Node* dimLayer_ = nullptr;
    bool holeCardChosen_ = false;

    std::vector<stage::Progress*> clockRings_;
    std::vector<stage::Progress*> clockRingBacks_;
    bool clockRunning_ = false;
    bool clockFresh_ = false;
    bool clockTicking_ = false;
    float clockElapsed_ = 0;
    float clockLimit_ = 0;
    stage::SoundId clockSoundId_ = stage::NoSound;

    engine::poker::AI* aiWorkspace_ = nullptr;
    /// While it runs, the workspace and the dealer are the worker's. Dropping it waits for the worker.
    std::future<engine::poker::PokerAIOutput> pendingDecision_;
};

} // namespace dizazavaz
