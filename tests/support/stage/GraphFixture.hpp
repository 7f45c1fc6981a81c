#pragma once

#include "platform/stage/action/ActionRunner.hpp"
#include "platform/stage/input/Input.hpp"
#include "platform/stage/scene/SceneManager.hpp"

#include <gmock/gmock.h>

namespace support {

/// A running scene of 480 by 320 points with time and input, but with no window, files or sound.
class GraphFixture : public testing::Test {
protected:
    GraphFixture() {
        scenes.show(scene);
        step(0);
    }

    ~GraphFixture() override {
        scenes.clear();
        scene = nullptr;
        stage::releasePool();
    }

    void step(float seconds) {
        scenes.advance(seconds);
        actions.advance(seconds);
        scheduler.advance(seconds);
        stage::releasePool();
    }

    template <class T = stage::Node>
    static T* addTo(stage::Node* parent, int zOrder = 0) {
        auto* node = stage::make<T>();
        parent->addChild(node, zOrder);
        return node;
    }

    /// A callback that adds `name` to `events`.
    auto note(const std::string& name) {
        return [this, name](auto&&...) { events.push_back(name); };
    }

    std::vector<std::string> events;
    stage::Screen screen{{480, 320}};
    stage::Scheduler scheduler;
    stage::ActionRunner actions;
    stage::Input input;
    stage::SceneManager scenes;
    stage::Ref<stage::Scene> scene = stage::make<stage::Scene>();
};

} // namespace support
