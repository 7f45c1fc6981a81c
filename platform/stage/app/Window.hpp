#pragma once

#include "platform/stage/app/Application.hpp"
#include "platform/stage/render/Image.hpp"
#include "platform/stage/render/Renderer.hpp"

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace stage {

/// There is nowhere to draw. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSetup {
    std::string title;
    std::optional<Extent> extent; ///< By default the largest 3:2 that fits the display comfortably.
    bool offScreen = false;       ///< Needs no display, and costs nothing until it is drawn to.
};

/// While it lives, a window destroyed from outside or a display gone calls `last` with one line for the
/// player, on the thread that found it out, and then ends the process with a failure. Nothing can be drawn
/// any more.
class DisplayLossHandler {
public:
    explicit DisplayLossHandler(std::function<void(const std::string& cause)> last);
    DisplayLossHandler(const DisplayLossHandler&) = delete;
    DisplayLossHandler& operator=(const DisplayLossHandler&) = delete;
    ~DisplayLossHandler();
};

/// The window and its drawing context. What fails throws `DisplayError`.
///
/// Opening a window on the display, with the graphics driver that it loads, takes about a tenth of a second,
/// which the game would otherwise spend waiting. So a window on the display opens on a thread of its own, and
/// the engine's thread goes on with what needs no window; whatever needs it waits until it is open.
class Window {
public:
    Window(WindowSetup setup, const WindowAttributes& attributes);

    /// Starts the window library and the graphics driver for a window on the display, which is most of what
    /// opening one costs, on a thread of its own, unless they are being started already. No window is shown
    /// until one is made.
    static void prepare();

    /// Part of `prepare`, for a window off the screen that is drawn as the game's is. Before the process has
    /// threads that may read the environment.
    static void limitRasteriserThreads();

    /// In pixels. While the window opens, the size that it was asked for.
    Extent extent() const;

    /// Whether the window is still opening on its thread: until it is open, nothing on the engine's thread
    /// may ask the window library anything. Throws what the opening threw.
    bool isOpening() const;

    /// Makes a context current, if there is none.
    void openContext();
    void closeContext() {
        awaitOpening();
        context_.reset();
        partCopier_ = {};
        currentHere_ = false;
    }

    /// Shows what was drawn.
    void present();
    /// Whether presenting parts leaves the rest of the window as it was, so that only they need to be drawn.
    bool presentsParts() const { return static_cast<bool>(partCopier_); }
    /// Shows what was drawn in these areas, and the whole where the window cannot show parts.
    void present(std::span<const Viewport> areas);

private:
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    using PartCopier = std::function<void(const Viewport&)>;

    void open(const std::string& drivers);
    void createContext();
    void awaitOpening() const;
    PartCopier findPartCopier() const;

    WindowSetup setup_;
    WindowAttributes attributes_;
    std::unique_ptr<SDL_Window, Closer> window_;
    std::unique_ptr<void, Closer> context_;
    PartCopier partCopier_;    ///< Empty where the window cannot show parts.
    bool currentHere_ = false; ///< Whether the context is current on the engine's thread.
    /// Last, so that it is waited for before the window and its context close.
    mutable std::future<void> opening_;
};

} // namespace stage
