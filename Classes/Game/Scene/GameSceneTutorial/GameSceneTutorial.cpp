#include "Classes/Game/Scene/GameSceneTutorial/GameSceneTutorial.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/action/Actions.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;

struct Lesson {
    int tutorial;
    unsigned turn;
    PokerOperation operation;
    int pagesBefore;
};

constexpr std::array<Lesson, 6> Lessons{{
    {0, 1, PokerOperation::RaiseStake, 2},
    {0, 2, PokerOperation::RaiseWhole, 0},
    {0, 3, PokerOperation::RaiseWhole, 1},
    {1, 1, PokerOperation::Call, 2},
    {1, 2, PokerOperation::Call, 0},
    {1, 3, PokerOperation::RaiseWhole, 1},
}};
constexpr int TutorialCount = 2;

/// The pointing hand is a little smaller than elsewhere, to fit between the titles of two buttons.
constexpr float HandScale = 0.8f;
/// In degrees, over the gap.
constexpr float HandLean = 18;
/// Where the finger touches the button: from its side towards the gap, and down from its top, in points.
constexpr stage::Vec2 HandInset{5.5f, 9};

constexpr float UnlimitedSeconds = 9999999;
constexpr float FirstPageSeconds = 1.5f;

std::string tutorialName(int tutorial) {
    return stage::format("tutorial_%d", tutorial);
}

int childCount(const stage::Node& node) {
    return static_cast<int>(node.children().size());
}

} // namespace

GameSceneTutorial::GameSceneTutorial() {
    // Without them the hints of the last turn gather on nothing, and no hand points at the taught buttons.
    bindOptional("tutorial", tutorialNode_);
    bindOptional("handtutorial", tutorialHand_);
}

void GameSceneTutorial::onEnter() {
    GameScene::onEnter();
    tutorialPages_ = 0;
}

void GameSceneTutorial::configGame() {
    GameScene::configGame();
    waitingForTap_ = false;
    onHideAllTutorial();
}

float GameSceneTutorial::turnSeconds() const {
    return UnlimitedSeconds;
}

void GameSceneTutorial::onTutorialGame() {
    breadcrumb();
    onNewGame();
    // Preparing a hand makes it an ordinary one.
    game().setGameMode(PokerGameMode::Tutorial);
}

bool GameSceneTutorial::configOnnTouchBegan(const stage::Touch& touch) {
    return GameScene::configOnnTouchBegan(touch) || waitingForTap_;
}

void GameSceneTutorial::configOnTouchEnded(const stage::Touch& touch) {
    GameScene::configOnTouchEnded(touch);
    if (waitingForTap_) {
        onTouchEnd();
    }
}

void GameSceneTutorial::bettingAITurn() {
    aiDoOperation(
        {.operations = {codeOf(PokerOperation::RaiseStake), codeOf(PokerOperation::Call)}, .thinkTime = 1});
}

void GameSceneTutorial::bettingUser() {
    breadcrumb();
    unscheduleUpdate();
    tutorialPages_ = getData();
    waitingForTap_ = true;
    onTouchEnd();
}

void GameSceneTutorial::cbBet(PokerOperation operation) {
    GameScene::cbBet(operation);
    onHideAllTutorial();
    showHand(false);
}

void GameSceneTutorial::showCompareCard() {
    showdown(&GameManager::openAllCardOfPlayerPlayingTutorialMode);
}

void GameSceneTutorial::onEndGame() {
    if (game().getTutorialIndex() + 1 < TutorialCount) {
        GameScene::onEndGame();
    } else {
        showFarewell(languages().getFormat("confirm_tutorial_completed"));
    }
}

void GameSceneTutorial::cbReplay() {
    breadcrumb();
    tutorialPages_ = 0;
    startNextHand();
    game().startTutorial(game().getTutorialIndex() + 1);
    // The next lesson deals its own chips, after the plates have shown those that the last one left.
    updateAllInformation();
}

void GameSceneTutorial::cbBack() {
    breadcrumb();
    confirmLeaving([this] {
        game().endTutorial();
        doBack();
    });
}

int GameSceneTutorial::getData() {
    allowedOperations_.clear();
    for (const Lesson& lesson : Lessons) {
        if (lesson.tutorial == game().getTutorialIndex() && lesson.turn == game().getTurn()) {
            allowedOperations_.push_back(lesson.operation);
            return lesson.pagesBefore;
        }
    }
    return 0;
}

void GameSceneTutorial::onTouchEnd() {
    onHideAllTutorial();
    onShowTutorial();
    if (tutorialPages_ > 0) {
        --tutorialPages_;
    } else {
        waitingForTap_ = false;
        newBettingUser();
    }
}

void GameSceneTutorial::onHideAllTutorial() {
    for (int tutorial = 0; tutorial < TutorialCount; ++tutorial) {
        Node* turns = child(tutorialName(tutorial));
        turns->setVisible(false);
        for (Node* pages : turns->children()) {
            pages->setVisible(false);
            for (Node* page : pages->children()) {
                page->setVisible(false);
            }
        }
    }
}

void GameSceneTutorial::onShowTutorial() {
    if (game().getTurn() == LastTurn && tutorialPages_ > 0) {
        return onShowTutorialForLastTurn(game().getTutorialIndex());
    }
    showHints(false);
    onShowTutorialForTurn(game().getTutorialIndex(), game().getTurn());
}

stage::Node& GameSceneTutorial::showTurnNode(int tutorial, unsigned turn) {
    Node* turns = child(tutorialName(tutorial));
    Node* pages = turns->child(stage::format("turn_%u", turn));
    turns->setVisible(true);
    pages->setVisible(true);
    return *pages;
}

void GameSceneTutorial::onShowTutorialForTurn(int tutorial, unsigned turn) {
    showTurnNode(tutorial, turn).child(tutorialPages_)->setVisible(true);
}

void GameSceneTutorial::onShowTutorialForLastTurn(int tutorial) {
    waitingForTap_ = false;
    Node& pages = showTurnNode(tutorial, LastTurn);
    const int firstTag = childCount(pages) - 1;
    Node* firstPage = pages.child(firstTag);
    firstPage->setVisible(true);
    runAction(act::after(FirstPageSeconds, [this, firstPage, &pages] {
        firstPage->setVisible(false);
        supportShowTutorialForLastTurn(pages);
        showHints(true);
    }));
    runAction(act::after(static_cast<float>(firstTag), [this] { waitingForTap_ = true; }));
}

void GameSceneTutorial::supportShowTutorialForLastTurn(stage::Node& pages) {
    float delay = 0;
    for (int tag = childCount(pages) - 2; tag > 0; --tag) {
        pages.child(tag)->runAction(act::after(delay++, act::setVisible(true)));
    }
}

void GameSceneTutorial::showHints(bool shown) {
    if (tutorialNode_ != nullptr) {
        tutorialNode_->setVisible(shown);
    }
}

void GameSceneTutorial::showHand(bool shown) {
    if (tutorialHand_ != nullptr) {
        tutorialHand_->setVisible(shown);
    }
}

void GameSceneTutorial::newBettingUser() {
    for (const PokerOperation operation : allowedOperations_) {
        buttonController(operation, true);
        pointAt(operationButton(operation));
        showHand(true);
    }
    scheduleUpdate();
}

/// The hand comes down from above, where its palm would hide the title of the button above the one that it
/// points at. So the finger touches that button beside the gap between the two columns of buttons, and the
/// hand leans over the gap, where the titles of the row above leave a little room. It is mirrored where the
/// gap lies to the right.
void GameSceneTutorial::pointAt(const stage::Node& button) {
    if (tutorialHand_ == nullptr) {
        return;
    }
    const stage::Rect box = button.boundingBox();
    const bool gapToTheLeft = operationButtonAt({box.left() - box.size.width / 2, box.center().y}) != nullptr;
    const float towardsTheGap = gapToTheLeft ? 1 : -1;
    tutorialHand_->setScale({towardsTheGap * HandScale, HandScale});
    tutorialHand_->setRotation(-towardsTheGap * HandLean);
    tutorialHand_->setPosition(
        {gapToTheLeft ? box.left() + HandInset.x : box.right() - HandInset.x, box.top() - HandInset.y});
}

} // namespace dizazavaz
