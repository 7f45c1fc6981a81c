/*
 * Changes scenes as a small state machine that `advance` drives: `show` stores the next scene, the
 * darkness climbs to 1, the scenes are swapped, and the darkness falls back to 0. The same call
 * ages the nodes that wait for their pictures and releases those that have waited too long.
 */
#include "platform/stage/scene/SceneManager.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/TextureCache.hpp"

namespace stage {

SceneManager::~SceneManager() {
    clear();
}

void SceneManager::show(Scene* scene, float fadeSeconds) {
    if (!check(scene != nullptr && scene != running_)) {
        return;
    }
    if (next_ != nullptr && next_ != scene) {
        // The replaced scene was never entered, so it is cleaned up without an exit.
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
    ageHeld(seconds);
    // With a fade of 1 second, half is 0.5, and a frame of 0.125 adds 0.25: four frames to black.
    // Without a fade one step does it all.
    const float step = halfFade_ > 0 ? seconds / halfFade_ : 1;
    if (next_ == nullptr) {
        // The black stays up while the new scene still waits for its pictures.
        if (running_ == nullptr || !running_->awaitsPictures_) {
            darkness_ = std::max(darkness_ - step, 0.0f);
        }
        return;
    }
    darkness_ = std::min(darkness_ + step, 1.0f);
    if (darkness_ < 1) {
        // Again, because whoever asked for the change may have resumed nodes afterwards.
        freezeRunningScene();
        return;
    }
    // Set before the swap, because `swapIn` reads it to decide whether the new scene waits.
    darkness_ = halfFade_ > 0 ? 1 : 0;
    swapIn(std::move(next_));
}

void SceneManager::clear() {
    showHeld();
    swapIn(nullptr);
    // Taken after the swap, so a scene that an exit hook asks for is dropped too.
    if (const Ref<Scene> unseen = std::move(next_)) {
        unseen->cleanUp();
    }
    darkness_ = 0;
}

void SceneManager::freezeRunningScene() {
    if (running_ != nullptr) {
        // Pausing a node does not reach its children, so every node is paused in turn.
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
        // The black hides the scene before, which has nothing to show meanwhile.
        if (darkness_ >= 1 && halfFade_ > 0) {
            running_->showWhenDecoded();
        }
    }
}

void SceneManager::holdUntilDecoded(Node& node) {
    held_.push_back({&node});
}

void SceneManager::showHeld() {
    for (const Held& held : std::exchange(held_, {})) {
        held.node->stopWaitingForPictures();
    }
}

void SceneManager::ageHeld(float seconds) {
    const TextureCache* cache = TextureCache::currentIfAny();
    // Without a cache the limit is 0, so whatever still waits is overdue at once.
    const double most = cache != nullptr ? cache->policy().mostWaitForPicturesSeconds : 0;
    // Released only after the erasing is done, so that `held_` is not touched in the middle of it;
    // the references keep the nodes alive until then.
    std::vector<Ref<Node>> overdue;
    std::erase_if(held_, [&](Held& held) {
        if (!held.node->awaitsPictures_) {
            log(LogLevel::Debug, StageTag,
                format("Shown once its pictures were decoded, after %.0f ms", held.seconds * 1000));
            return true;
        }
        held.seconds += seconds;
        if (held.node->isRunning() && held.seconds < most) {
            return false;
        }
        overdue.push_back(held.node);
        return true;
    });
    for (Node* node : overdue) {
        if (node->isRunning()) {
            log(LogLevel::Debug, StageTag, "Shown before its pictures were decoded");
        }
        node->stopWaitingForPictures();
    }
}

} // namespace stage
