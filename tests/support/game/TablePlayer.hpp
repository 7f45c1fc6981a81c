#pragma once

#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "tests/support/game/SteppedGame.hpp"

namespace support {

/// The user at the table of a running game. It reads the managers, and acts only by tapping.
class TablePlayer {
public:
    explicit TablePlayer(SteppedGame& game) : game_(game) {}

    // Each goes straight to a table from whatever scene is running.
    void sitDown(dizazavaz::ChipType stake = 10);
    void continueSavedHand();
    void startTutorial();

    /// Shows an empty scene, without saving.
    void walkAway();

    /// Null when another scene is running.
    static dizazavaz::GameScene* table();
    static bool isUsersTurn();
    static bool isReplayOffered();

    void keepHoleCard(unsigned index);

    /// Runs frames until `holds`. On the way it keeps the first hole card, and taps the first of `preferred`
    /// that is offered. Throws after half an hour of play.
    void playUntil(const std::function<bool()>& holds);

    /// Plays, hand after hand, until `holds`.
    void playOnUntil(const std::function<bool()>& holds);

    /// Names of operation buttons. At first they stay in the hand as cheaply as they can.
    std::vector<std::string> preferred{"btnnotpush", "btnfollow", "btnpush", "btndiscard"};
    float frameSeconds = SteppedGame::Frame;

private:
    void showTable();
    void playFrame();

    SteppedGame& game_;
};

} // namespace support
