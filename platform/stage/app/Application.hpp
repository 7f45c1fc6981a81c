#pragma once

namespace stage {

/// The least that drawing must be offered: bits a pixel, and samples for multisampling. The stencil is the
/// one of the canvas in which a frame that needs it is drawn before the window shows it; nothing is drawn
/// with depth.
struct WindowAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
    int samples = 0;
};

/// What the engine tells the game, always on the engine's thread.
class Application {
public:
    virtual ~Application() = default;

    /// The window and all parts of the engine exist by now. False ends the program with a failure.
    virtual bool onLaunch() = 0;

    /// Also comes before the program ends. What is stored here is flushed as one transaction.
    virtual void onBackground() {}
    virtual void onForeground() {}

    /// The last call: the scenes are gone, and the engine's parts are about to follow.
    virtual void onShutDown() {}

    /// Asked before the engine exists.
    virtual WindowAttributes windowAttributes() const { return {}; }
};

} // namespace stage
