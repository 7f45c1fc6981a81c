#pragma once

#include "platform/stage/app/Window.hpp"
#include "platform/stage/audio/Speaker.hpp"
#include "platform/stage/base/Current.hpp"

#include <functional>
#include <vector>

namespace stage {

/// What the engine is given of the world around it.
struct EngineSetup {
    std::string assetRoot;
    std::string dataFolder;
    WindowSetup window;
    /// Called as the engine starts, and asked to open its device once the window is open.
    std::function<std::unique_ptr<Speaker>()> openSpeaker = Speaker::open;
};

/// Owns every `Current` part, and runs them a frame at a time. It reads no clock and waits for nothing:
/// whoever drives it says how long each frame is.
class Engine : public Current<Engine> {
public:
    enum class Output { Drawn, Undrawn };

    /// Throws `DataFolderError` or `DisplayError`. The application must outlive the engine.
    Engine(Application& application, const EngineSetup& setup);
    ~Engine();

    // For the game

    /// The pace that the driver is asked to keep, in seconds.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// While paused, frames go on but time stands still.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// While animation is stopped there are no frames at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Ends the program after this frame, by way of the background.
    void end() { ending_ = true; }
    /// The same, for a game that cannot go on: the program's exit status says that it could not run.
    void endUnable() {
        unable_ = true;
        end();
    }
    bool wasUnable() const { return unable_; }

    // For the driver

    /// False when the application refuses to start.
    bool launch();

    /// Functions from other threads, then input, then actions and timers, then drawing, then the pool.
    void runFrame(float seconds, Output output = Output::Drawn);

    /// Draws the scene as it is, without time passing.
    void draw();

    /// `delivery` tells `Input` of one event. It runs at its place in the next frame.
    void queueInput(std::function<void()> delivery);

    /// In the background there are no frames and no sound, and the store has been flushed. Repeating either
    /// call does nothing.
    void enterBackground();
    void enterForeground();

    bool wantsFrames() const { return animating_ && !inBackground_; }
    bool hasEnded() const { return ending_ && inBackground_; }

    /// Until then there are no events, and the first frame waits for it.
    bool windowIsOpening() const;
    /// Drops the drawing context with all that it holds, and publishes `RendererRecreatedEvent`.
    void recreateRenderer();

private:
    struct Parts;

    void advance(float seconds, Output output);
    void advanceScenes(float seconds);
    /// At once after a frame that made new pictures or programs, else once a second.
    void returnFreeMemoryNowAndThen(float seconds, bool afterChurn);

    Application& application_;
    std::unique_ptr<Parts> parts_;
    std::vector<std::function<void()>> queuedInput_;
    float frameInterval_ = 1.0f / 60;
    float sinceMemoryReturned_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool inBackground_ = false;
    bool ending_ = false;
    bool unable_ = false;
    bool deviceAsked_ = false;
};

} // namespace stage
