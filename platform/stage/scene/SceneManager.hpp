#pragma once

#include "platform/stage/base/Current.hpp"
#include "platform/stage/scene/Scene.hpp"

namespace stage {

/// Holds the running scene and changes it, between callbacks and never inside one.
class SceneManager : public Current<SceneManager> {
public:
    SceneManager() = default;
    ~SceneManager();

    /// Null until the first scene has entered.
    Scene* runningScene() const { return running_; }

    /// Fades to black, swaps the scenes and fades back, all in `fadeSeconds`. The old scene stands still from
    /// this call on, so nothing more happens in a scene that the player has left.
    void show(Scene* scene, float fadeSeconds = 0);

    /// True from `show` until the fade has ended. Input is off for that long.
    bool isChanging() const { return next_ != nullptr || darkness_ > 0; }

    /// The opacity of the black that lies over the scene.
    std::uint8_t fadeOpacity() const;

    /// Call before the frame's actions and timers.
    void advance(float seconds);

    /// Makes the running scene leave, with none after it.
    void clear();

    /// Keeps `node` waiting for its pictures until a frame shows it, for at most the residency policy's
    /// time: as `Node::showWhenDecoded` asks. A scene that comes in under the black of a fade waits so too,
    /// and the fade goes back only once it is shown.
    void holdUntilDecoded(Node& node);
    /// Shows at once every node that waits for its pictures: a frame that is not drawn decodes none.
    void showHeld();
    /// Whether a node waits for its pictures.
    bool holdsAny() const { return !held_.empty(); }

private:
    struct Held {
        Ref<Node> node;
        float seconds = 0;
    };

    void freezeRunningScene();
    void swapIn(Ref<Scene> scene);
    void ageHeld(float seconds);

    Ref<Scene> running_;
    Ref<Scene> next_;
    float halfFade_ = 0;
    float darkness_ = 0;
    std::vector<Held> held_;
};

} // namespace stage
