/*
 * Drives the betting as a loop around `bet`, which either closes the round or starts the clock
 * and, after a short pause, gives the turn to the seat to act. The user's turn enables buttons and
 * waits for `cbBet`; a computer's turn starts a worker, whose answer `aiUpdate` collects and
 * `aiDoOperation` plays after its thinking time. Both ways apply the operation to the manager
 * first, then show it and come back to `bet`. The table's steps wait as actions, and those tagged
 * `SeatsTurnTag` can be cancelled when time runs out.
 */
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/Sounds.hpp"
#include "Classes/Game/Manager/DailyTaskManager.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/audio/Audio.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;
using engine::poker::PokerAIOutput;

/// The action that leads to the next operation of the seat to act. Time running out stops it.
constexpr int SeatsTurnTag = 1;

/// The breath between an operation and what follows it.
constexpr float TurnPause = 0.2f;
// In seconds. An answer outside 1 to 20 is played as 1.
constexpr int LongestThought = 20;
constexpr std::uint8_t DisabledOpacity = 125;

/// By operation code.
constexpr std::array OperationSounds{
    "betnhuongquyento.mp3", "bettobanggoldcuoc.mp3", "bettogapdoi.mp3", "bettomotnua.mp3",
    "bettomotphantu.mp3",   "bettotatca.mp3",        "bettheo.mp3",     "betupbo.mp3",
};
// Replaces the operation's own sound when the bet leaves the seat unable to bet again.
constexpr auto AllInSound = "betchoixalang.mp3";

} // namespace

void GameScene::bet() {
    breadcrumb();
    stopTicking();
    updateAllInformation();
    betOffAllSpriteNotification();
    // Asked before the clock starts, so that no seat is timed once the round is complete.
    if (game().isNewTurn()) {
        return closeBettingRound();
    }
    startClock();
    runAction(act::after(TurnPause, [this] { betting(); }), SeatsTurnTag);
}

void GameScene::closeBettingRound() {
    clockRunning_ = false;
    // After the last round, or once the game is decided, there is no further turn to prepare.
    if (game().isGameOver() || game().getTurn() == LastTurn) {
        return endHand();
    }
    game().prepareForNewTurn();
    scheduleOnce("schedule_newturn", 0.5f, [this] { newTurn(); });
}

void GameScene::betting() {
    if (game().getCurrentPlayerId() == UserSeat) {
        bettingUser();
    } else {
        bettingAITurn();
    }
}

// Enables only what the user may do now and schedules nothing: the hand waits for a tap or for the
// time to run out.
void GameScene::bettingUser() {
    breadcrumb();
    for (const PokerOperation operation : players().getPlayerOperation(UserSeat)) {
        buttonController(operation, true);
    }
}

stage::Button& GameScene::operationButton(PokerOperation operation) const {
    // The operation's code is the index, here and in `OperationSounds`, so the order of both
    // arrays has to follow the enum.
    return *operationButtons_[static_cast<std::size_t>(operation)];
}

void GameScene::buttonController(PokerOperation operation, bool enabled) {
    stage::Button& button = operationButton(operation);
    button.setEnabled(enabled);
    // A disabled button stays bright and is told apart by its lower opacity alone.
    button.setBright(true);
    button.setOpacity(enabled ? stage::Opaque : DisabledOpacity);
}

// Disabled buttons are found as well, and where boxes overlap the lowest code wins.
const stage::Button* GameScene::operationButtonAt(stage::Vec2 place) const {
    const auto found = std::ranges::find_if(operationButtons_, [place](const stage::Button* button) {
        return button->boundingBox().contains(place);
    });
    return found != operationButtons_.end() ? *found : nullptr;
}

void GameScene::disableAllButton() {
    for (std::size_t code = 0; code < OperationCount; ++code) {
        buttonController(static_cast<PokerOperation>(code), false);
    }
}

void GameScene::buttonBetTouchEventListenter(PokerOperation operation) {
    cbBet(operation);
}

void GameScene::cbBet(PokerOperation operation) {
    breadcrumb();
    clockRunning_ = false;
    // Must come before the steps that show the bet: they read the chips and the seat's state that
    // it leaves behind.
    game().doOperation(UserSeat, operation);
    // The cast below relies on both enums using the same codes; Fold is checked as a sample.
    static_assert(static_cast<int>(TaskOperation::Fold) == codeOf(PokerOperation::Fold));
    DailyTaskManager::getInstance()->doOperation(static_cast<TaskOperation>(operation));
    afterBetOperation(UserSeat, operation);
    // Done before the pause that follows, so a second tap can't bet again in it.
    disableAllButton();
    audioBet(UserSeat, operation);
    showOperationTitle(UserSeat);
    runAction(act::after(TurnPause, [this] { bet(); }));
    if (operation == PokerOperation::Fold) {
        safeRemoveLastCard();
    }
    hideCardTypeTitles();
}

void GameScene::bettingAITurn() {
    breadcrumb();
    // Waits for a worker that is still running, before its workspace is filled with new data.
    pendingDecision_ = {};
    const unsigned me = game().getCurrentPlayerId();
    const unsigned enemy = game().getEnemyId(me);
    const PlayerMetaData& table = records();
    aiWorkspace_->setAiData(me, enemy, table.seats[me].type, table.seats[enemy].type, game().getTurn(),
                            game().getCountCircle(), table.chipBet, table.chipBetting,
                            table.seats[enemy].historyOperation);
    pendingDecision_ =
        std::async(std::launch::async, &engine::poker::AI::computerAndGetOperation, aiWorkspace_);
}

bool GameScene::isDecisionRunning() const {
    // Waiting for 0 seconds only asks for the state, so a frame is never held up.
    return pendingDecision_.valid() &&
           pendingDecision_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void GameScene::awaitDecision() const {
    if (pendingDecision_.valid()) {
        pendingDecision_.wait();
    }
}

void GameScene::aiUpdate() {
    if (!pendingDecision_.valid() || isDecisionRunning()) {
        return;
    }
    // `get` leaves the future invalid, so the next frames return early and one decision is played
    // once.
    PokerAIOutput output = pendingDecision_.get();
    if (output.thinkTime < 1 || output.thinkTime > LongestThought) {
        output.thinkTime = 1;
    }
    aiDoOperation(std::move(output));
}

void GameScene::aiDoOperation(PokerAIOutput output) {
    breadcrumb();
    // Computing time counts as thinking: with a thinking time of 5 and 1.2 s on the clock, 3.8 s
    // are left. If the clock is already past it, the wait is 0.
    const float thinkingLeft = std::max(static_cast<float>(output.thinkTime) - clockElapsed_, 0.0f);
    auto apply = [this, seat = game().getCurrentPlayerId(), operations = std::move(output.operations)] {
        bettingAI(seat, operations);
        bet();
    };
    runAction(act::after(thinkingLeft, std::move(apply)), SeatsTurnTag);
}

void GameScene::bettingAI(unsigned seat, const std::vector<int>& operations) {
    breadcrumb();
    // The codes are tried in the order given, and the first that the manager accepts ends the
    // search.
    for (const int code : operations) {
        const auto operation = static_cast<PokerOperation>(code);
        if (game().doOperation(seat, operation)) {
            audioBet(seat, operation);
            afterBetOperation(seat, operation);
            showOperationTitle(seat);
            break;
        }
    }
    hideCardTypeTitles();
}

void GameScene::onTimeUp() {
    // A fold changes the dealer's cards, which a worker may still be reading: it is tried again next frame.
    if (isDecisionRunning()) {
        return;
    }
    // Drops an answer that is ready but not yet collected, so that `aiUpdate` can't play it after
    // the fold. The next line likewise cancels an operation that was waiting out its thinking
    // time.
    pendingDecision_ = {};
    stopActions(SeatsTurnTag);
    clockRunning_ = false;
    if (game().getCurrentPlayerId() == UserSeat) {
        cbBet(PokerOperation::Fold);
    } else {
        // Called directly, the 0 isn't raised to 1 as it would be in `aiUpdate`, so the fold comes
        // without a delay.
        aiDoOperation({.operations = {codeOf(PokerOperation::Fold)}, .thinkTime = 0});
    }
}

void GameScene::afterBetOperation(unsigned seat, PokerOperation operation) {
    chipBetController_->updateLabels();
    // A check or a fold puts no chips in, so nothing flies.
    if (operation != PokerOperation::Check && operation != PokerOperation::Fold) {
        flyChip(seat, records().seats[seat].chipLastBet, /*refresh=*/true, /*sound=*/true);
    }
}

void GameScene::audioBet(unsigned seat, PokerOperation operation) {
    // Asked after the operation, so it sees what the seat has left. A check is excluded because it
    // bets nothing, even from a seat with no chips left to bet.
    const bool allIn = operation != PokerOperation::Check && !players().canPlayerBet(seat);
    stage::Audio::current().playEffect(allIn ? AllInSound
                                             : OperationSounds[static_cast<std::size_t>(operation)]);
}

void GameScene::showOperationTitle(unsigned seat) {
    cardTitleControllers_[seat]->updateOperationType();
}

void GameScene::hideCardTypeTitles() {
    for (const auto& title : cardTitleControllers_) {
        title->setVisibleTitleByType(false, PokerCardsTitleType::CardType);
    }
}

} // namespace dizazavaz
