#include "Classes/Game/Scene/MainScene/MSComponents/EnterTable.hpp"

#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "platform/stage/scene/SceneManager.hpp"

namespace dizazavaz {

void enterTable() {
    constexpr float FadeSeconds = 0.5f;
    stage::SceneManager::current().show(GameScene::createScene(), FadeSeconds);
}

} // namespace dizazavaz
