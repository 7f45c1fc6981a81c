#include "platform/stage/scene/SceneManager.hpp"

#include "platform/stage/base/Log.hpp"

namespace stage {

SceneManager::~SceneManager() {
    clear();
}

void SceneManager::show(Scene* scene, float fadeSeconds) {
    if (!check(scene != nullptr && scene != running_)) {
        return;
    }
    if (next_ != nullptr && next_ != scene) {
        next_->cleanUp();
    }
    next_ = scene;
    halfFade_ = fadeSeconds / 2;
    freezeRunningScene();
}

std::uint8_t SceneManager::fadeOpacity() const {
    return static_cast<std::uint8_t>(std::lround(darkness_ * Opaque));
}

void SceneManager::advance(float seconds) {
    const float step = halfFade_ > 0 ? seconds / halfFade_ : 1;
    if (next_ == nullptr) {
        darkness_ = std::max(darkness_ - step, 0.0f);
        return;
    }
    darkness_ = std::min(darkness_ + step, 1.0f);
    if (darkness_ < 1) {
        // Again, because whoever asked for the change may have resumed nodes afterwards.
        freezeRunningScene();
        return;
    }
    darkness_ = halfFade_ > 0 ? 1 : 0;
    swapIn(std::move(next_));
}

void SceneManager::clear() {
    swapIn(nullptr);
    if (const Ref<Scene> unseen = std::move(next_)) {
        unseen->cleanUp();
    }
    darkness_ = 0;
}

void SceneManager::freezeRunningScene() {
    if (running_ != nullptr) {
        running_->forEachInDrawOrder(&Node::pause);
    }
}

void SceneManager::swapIn(Ref<Scene> scene) {
    if (running_ != nullptr) {
        running_->onExit();
        running_->cleanUp();
    }
    running_ = std::move(scene);
    if (running_ != nullptr) {
        running_->onEnter();
    }
}

} // namespace stage
