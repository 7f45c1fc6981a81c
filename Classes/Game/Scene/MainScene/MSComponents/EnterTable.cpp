/*
 * Builds the table scene and fades to it. The tutorial sets its game state first and takes it back
 * when no scene was built.
 */
#include "Classes/Game/Scene/MainScene/MSComponents/EnterTable.hpp"

#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "platform/stage/scene/SceneManager.hpp"

namespace dizazavaz {

bool enterTable() {
    constexpr float FadeSeconds = 0.5f;
    stage::Scene* table = GameScene::createScene();
    if (table != nullptr) {
        stage::SceneManager::current().show(table, FadeSeconds);
    }
    return table != nullptr;
}

bool enterTutorial() {
    GameManager& game = *GameManager::getInstance();
    game.startTutorial(0);
    if (enterTable()) {
        return true;
    }
    // Nothing was shown, so the start above must be undone here.
    game.endTutorial();
    return false;
}

} // namespace dizazavaz
