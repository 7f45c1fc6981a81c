#pragma once

#include "Classes/Game/Scene/GameScene/GameScene.hpp"

namespace dizazavaz {

/// Two scripted hands against one opponent. In each of the user's turns, hint pages are tapped through, and
/// then only the button that is being taught works.
class GameSceneTutorial : public Creatable<GameSceneTutorial, GameScene> {
public:
    GameSceneTutorial();

    void onEnter() override;

private:
    void configGame() override;
    bool configOnnTouchBegan(const stage::Touch& touch) override;
    void configOnTouchEnded(const stage::Touch& touch) override;
    void cbBet(PokerOperation operation) override;
    void cbBack() override;
    void cbReplay() override;
    void bettingUser() override;
    void bettingAITurn() override;
    void showCompareCard() override;
    void aiUpdate() override {}
    void onTutorialGame() override;
    void onEndGame() override;
    float turnSeconds() const override;

    /// Takes up this turn's lesson, and returns how many pages come before its button.
    int getData();
    void onTouchEnd();
    void onHideAllTutorial();
    void onShowTutorial();
    void onShowTutorialForTurn(int tutorial, unsigned turn);
    void onShowTutorialForLastTurn(int tutorial);
    static void supportShowTutorialForLastTurn(stage::Node& pages);
    stage::Node& showTurnNode(int tutorial, unsigned turn);
    void newBettingUser();
    void showHints(bool shown);
    void showHand(bool shown);
    void pointAt(const stage::Node& button);

    stage::Node* tutorialNode_ = nullptr;
    stage::Skeleton* tutorialHand_ = nullptr;
    int tutorialPages_ = 0;
    bool waitingForTap_ = false;
    std::vector<PokerOperation> allowedOperations_;
};

} // namespace dizazavaz
