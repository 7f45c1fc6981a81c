/*
 * Finds a scene's dialog manager through a component looked up by name, which is added on the
 * first request.
 */
#include "qo/kivo/LegacyDialogManager.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/scene/SceneManager.hpp"

namespace qo::kivo {

std::shared_ptr<IDialogManager> LegacyDialogManager::getInstance() {
    const auto& scenes = stage::SceneManager::current();
    stage::check(!scenes.isChanging());
    return getManager(*scenes.runningScene());
}

std::shared_ptr<IDialogManager> LegacyDialogManager::getManager(stage::Scene& scene) {
    if (scene.component(TreeComponent::Name) == nullptr) {
        scene.addComponent(stage::make<TreeComponent>());
    }
    // The component makes its manager in onAdd, so it must be on the scene before it is asked.
    return scene.component<TreeComponent>(TreeComponent::Name)->getManager();
}

} // namespace qo::kivo
