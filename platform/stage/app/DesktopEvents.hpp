#pragma once

#include <chrono>

union SDL_Event;

namespace stage {

class Engine;

/// Turns what happens to the window into what would happen to a phone.
class DesktopEvents {
public:
    explicit DesktopEvents(Engine& engine) : engine_(engine) {}

    /// Hands the engine all that has happened. When nothing has, waits for up to `patience`.
    void deliver(std::chrono::milliseconds patience = {});

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_Event& event);

    Engine& engine_;
    bool fingerDown_ = false;
};

} // namespace stage
