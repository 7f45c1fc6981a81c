/*
 * Ends a hand, with a showdown or, when isGameOver holds, without one. endHand picks the path and
 * lets 1.5 seconds pass; both paths then show the results, save and pay out through the same
 * helpers. settle tells the players who has won before saveAndAnnounceWinner saves them, and that
 * order has to stay. The payout, the refreshed figures and the replay button follow 3, 3.5 and 4
 * seconds after the results.
 */
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/Sounds.hpp"
#include "Classes/Game/Manager/DailyTaskManager.hpp"
#include "Classes/Game/Scene/GameScene/ChipFly.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "Classes/Game/Service/Analytics/TrackHelper.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "Classes/Game/Service/Play/IPlayManager.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "qo/core/ServiceLocator.hpp"

namespace dizazavaz {
namespace {

/// From the last operation to the results, and from there on.
constexpr float ResultsDelay = 1.5f;
constexpr float DimDelay = 0.5f;
constexpr float PayoutDelay = 3;
// Half a second after PayoutDelay, so the chips are already on their way when updateAllInformation
// runs.
constexpr float NewChipsDelay = 3.5f;
constexpr float ReplayDelay = 4;

constexpr int ResultTrack = 1;

void audioCardType(PokerCardsType type) {
    // By hand type, which starts at 1.
    constexpr std::array Sounds{"groupmauthau.mp3", "groupdoi.mp3",   "groupthu.mp3",
                                "groupsamco.mp3",   "groupsanh.mp3",  "groupthung.mp3",
                                "groupculu.mp3",    "grouptuquy.mp3", "groupthungphasanh.mp3"};
    // Type 1 gives index 0 and type 9 gives index 8. A type of 0 wraps round to a huge number, and
    // like anything above 9 it falls back to the first sound.
    const std::size_t index = static_cast<std::size_t>(type) - 1;
    stage::Audio::current().playEffect(Sounds[index < Sounds.size() ? index : 0]);
}

} // namespace

void GameScene::endHand() {
    breadcrumb();
    if (game().isGameOver()) {
        scheduleOnce("gameoverSchedule", ResultsDelay, [this] { gameoverSchedule(); });
    } else {
        scheduleOnce("compareCardSchedule", ResultsDelay, [this] { compareCardSchedule(); });
    }
    // Not delayed like the results: the tasks and the score are dealt with as soon as the hand
    // ends.
    contactTaskManagerForEndGame();
    submitScore();
}

void GameScene::contactTaskManagerForEndGame() {
    // The winner is first named here, and is saved with the hand: a hand that has one has been counted.
    if (game().getWinnerCurrentGame() != NoSeat) {
        return;
    }
    DailyTaskManager& tasks = *DailyTaskManager::getInstance();
    tasks.doOperation(TaskOperation::Play);
    if (game().getWinner() == UserSeat) {
        tasks.doOperation(TaskOperation::Win);
    }
}

void GameScene::submitScore() {
    const auto leaderboard = qo::core::ServiceLocator::resolve<IPlayManager>();
    // The service may be missing, and a tutorial's chips are not a score to submit.
    if (leaderboard != nullptr && game().getGameMode() != PokerGameMode::Tutorial) {
        leaderboard->submitScore(static_cast<std::int64_t>(records().seats[UserSeat].chip));
    }
}

void GameScene::compareCardSchedule() {
    breadcrumb();
    // Has to be a named local: it lives until the method returns and so spans the saving below,
    // while a temporary would be gone at the end of this line.
    const stage::SettingsStore::JoinedFlush oneCommit;
    showCompareCard();
    // Comes after the cards are opened, so that the titles name the hands as they now lie on the
    // table.
    updateCardTitlesByCardType();
    setCardTitlesVisible(true);
    saveAndAnnounceWinner();
    scheduleOnce("scheduleGameOver", DimDelay, [this] { dimGameOverCards(true); });
}

void GameScene::showCompareCard() {
    showdown(&GameManager::openAllCardOfPlayerPlaying);
}

// The caller picks how the cards are opened by handing in a GameManager method. The cover has to
// go first, or it would still lie over the user's last card when the hands are shown.
void GameScene::showdown(void (GameManager::*openCards)()) {
    safeRemoveLastCard();
    audioCompare();
    schedulePayout();
    (game().*openCards)();
    playCardsShown();
    settle();
}

void GameScene::gameoverSchedule() {
    breadcrumb();
    const stage::SettingsStore::JoinedFlush oneCommit;
    updateCardTitlesByCardType();
    setCardTitlesVisible(true);
    // Unlike showdown, this path opens no cards, so the titles can be set before it.
    gameOver();
    saveAndAnnounceWinner();
    dimGameOverCards(false);
}

void GameScene::gameOver() {
    showGameOverCard();
    safeRemoveLastCard();
    schedulePayout();
}

void GameScene::showGameOverCard() {
    audioGameOver();
    settle();
}

// The end that both paths share. The replay button appears through an action started here, so
// calling this twice for a hand would also run the timed end twice.
void GameScene::settle() {
    const unsigned winner = game().getWinner();
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        showResult(seat, seat == winner);
    }
    // From here on configOnnTouchBegan refuses touches, since it asks for Playing.
    game().setGameStatus(PokerGameStatus::Over);
    players().onGameEnded(winner);
    scheduleOnce("schedule_update", NewChipsDelay, [this] { updateAllInformation(); });
    runAction(stage::act::after(ReplayDelay, [this] { onEndGame(); }));
}

void GameScene::schedulePayout() {
    // Both calls ask the game for the winner again when the timer fires, so the winner must not
    // change in these 3 seconds.
    scheduleOnce("payout", PayoutDelay, [this] {
        flyEndGame();
        showChipsResult();
    });
}

void GameScene::saveAndAnnounceWinner() {
    players().saveData();
    players().saveAI();
    audioWinner();
}

stage::Skeleton& GameScene::resultAnimation(unsigned seat, bool won) const {
    // Seat 2 has rs_won_2 and rs_lose_2. The constructor lists both as needed, and the result is
    // used here without a null check.
    return *animationParent_->child<stage::Skeleton>(stage::format(won ? "rs_won_%u" : "rs_lose_%u", seat));
}

void GameScene::showResult(unsigned seat, bool won) {
    const char* animation = won ? "win" : "lose";
    const char* inVietnamese = won ? "thang" : "thua";
    stage::Skeleton& result = resultAnimation(seat, won);
    // The language changes the skin alone: a Vietnamese winner wears "thang" but still plays
    // "win".
    result.setSkin(isVietnamese() ? inVietnamese : animation);
    result.play(ResultTrack, animation, false);
    result.setVisible(true);
    if (seat == UserSeat) {
        TrackHelper::getInstance()->trackEventClick("Scene Game", won ? "Win" : "Lose");
    }
}

// Hides whatever hangs under animationParent_, so a node that should stay visible does not belong
// there.
void GameScene::hideResult() {
    for (Node* result : animationParent_->children()) {
        result->setVisible(false);
    }
}

void GameScene::showChipsResult() {
    for (const auto& title : cardTitleControllers_) {
        title->updateChipsTitle(game().getWinner());
    }
}

void GameScene::flyEndGame() {
    chipFly_->flyEndGame(chipFly_->fromWorld(seats_[game().getWinner()].avatar->worldPosition()));
}

void GameScene::onEndGame() {
    breadcrumb();
    replayButton_->setVisible(true);
}

void GameScene::dimGameOverCards(bool withClose) {
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        if (game().isPlayerPlaying(seat)) {
            game().dimGameOverCards(seat, withClose);
        }
    }
}

void GameScene::audioCompare() {
    audioCardType(game().getPokerCardType(game().getWinner(), true));
}

void GameScene::audioGameOver() {
    audioCardType(game().getPokerCardType(game().getWinner(), false));
}

void GameScene::audioWinner() {
    common::playEffectWithRandomPitch(game().getWinner() == UserSeat ? "win.mp3" : "lose.mp3", 0.95f, 1.05f);
}

} // namespace dizazavaz
