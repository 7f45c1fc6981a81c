#include "Classes/Game/Scene/MainScene/MSComponents/EnterTable.hpp"

#include "platform/stage/scene/SceneManager.hpp"

namespace dizazavaz {

void enterTable() {
    constexpr float FadeSeconds = 0.5f;
    stage::SceneManager::current().show(stage::make<stage::Scene>(), FadeSeconds);
}

} // namespace dizazavaz
