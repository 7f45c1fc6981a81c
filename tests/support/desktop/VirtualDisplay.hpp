#pragma once

#include "platform/stage/base/Geometry.hpp"
#include "tests/support/desktop/Process.hpp"

#include <memory>
#include <vector>

namespace support {

/// An X server of its own with no window manager, for one window that fills it. It is this process's
/// `DISPLAY`, and so that of every program started while it lives.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    /// Whether anything but black is shown in the middle.
    bool showsPicture() const;

    /// `place` is in fractions of the display, from the bottom left.
    void click(stage::Vec2 place) const;
    /// Presses at `from`, moves to `to` in a few steps and lets go, as a finger's swipe.
    void drag(stage::Vec2 from, stage::Vec2 to) const;
    void pressKey(const std::string& name) const;

    /// Does what a window manager does for the close button.
    void closeWindow() const;

    // What another program may do to the window.
    void destroyWindow() const;
    void disconnectWindow() const; ///< Closes its program's connection.

private:
    struct Connection;

    std::vector<unsigned long> windows() const;

    Process server_;
    std::unique_ptr<Connection> connection_;
    int width_;
    int height_;
};

} // namespace support
