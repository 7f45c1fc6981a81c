#pragma once

#include "platform/stage/app/Engine.hpp"
#include "platform/stage/scene/Scene.hpp"
#include "tests/support/stage/RecordingSpeaker.hpp"

namespace support {

/// The real engine off screen, on a clock that moves only when it is told to. Nothing is drawn until a
/// screenshot is asked for, sounds are noted and not played, and URLs are noted and not opened.
class SteppedEngine {
public:
    static constexpr float Frame = 1.0f / 60;

    SteppedEngine() = default;
    virtual ~SteppedEngine() = default;

    /// Makes the engine, and does not launch it yet.
    void startEngine(stage::Application& application, const std::string& assetRoot,
                     const std::string& dataFolder, stage::Extent window);
    void stopEngine() { engine_.reset(); }
    bool hasEngine() const { return engine_ != nullptr; }

    stage::Engine& engine() const { return *engine_; }
    RecordingSpeaker& speaker() const { return *speaker_; }
    static stage::Scene& scene();

    /// Runs one frame.
    void step(float seconds = Frame);

    /// Runs frames of 1/60 s.
    void advance(float seconds);

    /// Runs frames until `holds` is true. False if it is not within the limit.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& holds, float limitSeconds = 60);

    // Each event takes a frame. Places are world points.
    void press(stage::Vec2 place);
    void slide(stage::Vec2 place);
    void lift(stage::Vec2 place);
    void tap(stage::Vec2 place);
    void drag(stage::Vec2 from, stage::Vec2 to, int frames = 10);
    void pressBack();
    void type(const std::string& text);
    void pressEnter();

    stage::Image screenshot();
    static stage::Color pixel(const stage::Image& screenshot, stage::Vec2 place);
    stage::Color colorAt(stage::Vec2 place) { return pixel(screenshot(), place); }

    std::vector<std::string> openedUrls;

protected:
    virtual void beforeFrame(float /*seconds*/) {}

private:
    void deliver(std::function<void()> event);

    std::unique_ptr<stage::Engine> engine_;
    RecordingSpeaker* speaker_ = nullptr;
};

} // namespace support
