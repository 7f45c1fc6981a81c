/*
 * Plays the user's side of a poker table on top of `SteppedGame`. The three ways to a table first
 * switch to an empty scene, then set up the managers, then show the game scene. From there
 * `playUntil` checks its condition and calls `playFrame`, which taps one thing or lets one frame
 * pass, over and over. The table is looked up afresh each time, so no pointer to it is kept
 * between frames.
 */
#include "tests/support/game/TablePlayer.hpp"

#include "platform/stage/scene/SceneManager.hpp"

namespace support {
namespace {

using namespace dizazavaz;

GameManager& manager() {
    return *GameManager::getInstance();
}

// Null away from the table, so callers can ask at any time.
stage::Button* button(std::string_view name) {
    const GameScene* table = TablePlayer::table();
    return table != nullptr ? table->child("super")->child<stage::Button>(name) : nullptr;
}

} // namespace

void TablePlayer::sitDown(ChipType stake) {
    // The old table leaves before the managers change, so it never runs frames on the new
    // settings.
    walkAway();
    manager().setMaxPlayerInGame(SeatCount);
    manager().setGameMode(PokerGameMode::NewGame);
    PlayerManager::getInstance()->setChipBet(stake);
    showTable();
}

void TablePlayer::continueSavedHand() {
    walkAway();
    manager().setMaxPlayerInGame(SeatCount);
    if (!manager().loadGame()) {
        // The user is left on the empty scene in this case.
        throw std::runtime_error("There is no saved hand");
    }
    showTable();
}

void TablePlayer::startTutorial() {
    walkAway();
    manager().startTutorial(0);
    showTable();
}

void TablePlayer::walkAway() {
    stage::SceneManager::current().show(stage::make<stage::Scene>());
    // Waits the fade out, as `SteppedGame::reach` finds nothing while scenes are changing.
    game_.finishFade();
}

void TablePlayer::showTable() {
    stage::SceneManager::current().show(GameScene::createScene());
    game_.finishFade();
}

GameScene* TablePlayer::table() {
    const stage::Scene* scene = stage::SceneManager::current().runningScene();
    return scene != nullptr && !scene->children().empty()
               ? dynamic_cast<GameScene*>(scene->children().front().get())
               : nullptr;
}

bool TablePlayer::isUsersTurn() {
    const stage::Button* fold = button("btndiscard");
    return fold != nullptr && fold->isEnabled();
}

bool TablePlayer::isReplayOffered() {
    const stage::Button* replay = button("btnreplay");
    return replay != nullptr && replay->isVisible();
}

void TablePlayer::keepHoleCard(unsigned index) {
    // Taps the card's place directly, without waiting for it or checking that it is uncovered.
    game_.tap(manager().getCardController(UserSeat).at(index)->getCardSprite()->worldPosition());
}

void TablePlayer::playFrame() {
    if (table() != nullptr && table()->isChoosingHoleCard()) {
        return keepHoleCard(0);
    }
    // The order decides: if "btnnotpush" is disabled but "btnfollow" and "btndiscard" are both
    // within reach, "btnfollow" is tapped.
    for (const std::string& name : preferred) {
        if (const stage::Button* offered = button(name);
            offered != nullptr && offered->isEnabled() && SteppedGame::reach(*offered)) {
            return game_.tap(*offered);
        }
    }
    game_.step(frameSeconds);
}

void TablePlayer::playUntil(const std::function<bool()>& holds) {
    // Measured on the game's clock, not in real time. A condition that adds more than half an hour
    // to `now` uses the limit up as well.
    const auto deadline = game_.now + std::chrono::minutes(30);
    while (!holds()) {
        if (game_.now > deadline) {
            throw std::runtime_error("The table never got there");
        }
        playFrame();
    }
}

void TablePlayer::playOnUntil(const std::function<bool()>& holds) {
    playUntil([&] {
        if (holds()) {
            return true;
        }
        // Asked only once `holds` has failed, so a condition that is met at the end of a hand
        // stops there, before the next one is dealt.
        if (isReplayOffered()) {
            game_.tap("btnreplay");
        }
        return false;
    });
}

} // namespace support
