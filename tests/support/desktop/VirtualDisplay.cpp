/*
 * Runs an Xvfb server of its own and acts on it in two ways: mouse and keys go through the
 * `xdotool` program, while pixels and windows are handled over an Xlib connection. Construction
 * starts the server, waits for its display number and then connects. While the connection lives,
 * `DISPLAY` names this server, which is how `xdotool` and other programs started in that time find
 * it.
 */
#include "tests/support/desktop/VirtualDisplay.hpp"

#include "platform/stage/base/Log.hpp"
#include "tests/support/stage/ScopedVariable.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>

namespace support {
namespace {

void xdotool(Process::Words words) {
    words.insert(words.begin(), "xdotool");
    if (Process tool(words); tool.awaitExit() != 0) {
        throw std::runtime_error("xdotool failed: " + tool.errors());
    }
}

/// The server picks a free number, and writes it out once it takes connections.
std::string awaitName(const Process& server) {
    // The line break shows that the number is complete, and not the first digit of a longer one.
    await("Xvfb", [&] { return server.output().ends_with('\n'); });
    return stage::format(":%d", std::stoi(server.output()));
}

} // namespace

struct VirtualDisplay::Connection {
    explicit Connection(const std::string& name)
        : variable("DISPLAY", name.c_str()), display(XOpenDisplay(name.c_str()), XCloseDisplay) {
        if (!display) {
            throw std::runtime_error("Cannot connect to the display " + name);
        }
    }

    // Declared before `display`, so the connection is closed before the variable is given up.
    ScopedVariable variable;
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display;
};

// Descriptor 1 is the standard output, which `Process` collects. `server_` has to be initialised
// before `connection_`, whose name is read from it.
VirtualDisplay::VirtualDisplay(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", stage::format("%dx%dx24", width, height)}),
      connection_(std::make_unique<Connection>(awaitName(server_))),
      width_(width),
      height_(height) {}

VirtualDisplay::~VirtualDisplay() {
    // The connection goes first, because Xlib by default ends the whole program when its server
    // disappears.
    connection_.reset();
    server_.signal(SIGTERM); // So that it removes its socket.
    server_.awaitExit();
}

bool VirtualDisplay::showsPicture() const {
    constexpr unsigned long ColorPlanes = 0xffffff;
    Display* display = connection_->display.get();
    // Reads the single pixel in the middle of the screen, so a picture that is black there counts
    // as none.
    XImage* middle =
        XGetImage(display, XDefaultRootWindow(display), width_ / 2, height_ / 2, 1, 1, ColorPlanes, ZPixmap);
    const bool lit = XGetPixel(middle, 0, 0) != 0;
    XDestroyImage(middle);
    return lit;
}

// `xdotool` counts from the top, so the height is turned over: at 960 by 640, the place {0.07,
// 0.06} becomes 67 and 602.
void VirtualDisplay::click(stage::Vec2 place) const {
    xdotool({"mousemove", stage::format("%.0f", place.x * static_cast<float>(width_)),
             stage::format("%.0f", (1 - place.y) * static_cast<float>(height_)), "click", "1"});
}

void VirtualDisplay::drag(stage::Vec2 from, stage::Vec2 to) const {
    constexpr int Steps = 5;
    Process::Words words;
    const auto moveTo = [&](stage::Vec2 place) {
        words.insert(words.end(), {"mousemove", stage::format("%.0f", place.x * static_cast<float>(width_)),
                                   stage::format("%.0f", (1 - place.y) * static_cast<float>(height_))});
    };
    moveTo(from);
    words.insert(words.end(), {"mousedown", "1"});
    // The pauses spread the movement over about 0.15 seconds, so that the program sees a drag and
    // not one jump. The last step lands on `to` before the button is released.
    for (int step = 1; step <= Steps; ++step) {
        words.insert(words.end(), {"sleep", "0.03"});
        moveTo(from + (to - from) * (static_cast<float>(step) / Steps));
    }
    words.insert(words.end(), {"mouseup", "1"});
    xdotool(words);
}

void VirtualDisplay::pressKey(const std::string& name) const {
    // With no window manager to give the focus, keys go to the window under the pointer.
    xdotool({"key", name});
}

// Lists the direct children of the root window, and gives an empty list if there are none.
std::vector<unsigned long> VirtualDisplay::windows() const {
    Display* display = connection_->display.get();
    Window root = 0;
    Window parent = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display, XDefaultRootWindow(display), &root, &parent, &windows, &count);
    // Xlib allocated the array, and it is freed after its contents have been copied into the
    // result.
    const std::unique_ptr<Window, decltype(&XFree)> owner(windows, XFree);
    return {windows, windows + count};
}

// Asks each window to close, as the close button of a window manager would. The program decides
// what to do about it.
void VirtualDisplay::closeWindow() const {
    Display* display = connection_->display.get();
    XEvent event{.xclient = {.type = ClientMessage,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    for (const Window window : windows()) {
        event.xclient.window = window;
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    // Requests wait in a buffer, and this sends them and returns when the server has handled them.
    XSync(display, False);
}

// Takes the windows away without asking, while the program keeps its connection to the server.
void VirtualDisplay::destroyWindow() const {
    Display* display = connection_->display.get();
    for (const Window window : windows()) {
        XDestroyWindow(display, window);
    }
    XSync(display, False);
}

// Has the server cut off the programs that own the windows, so they lose the whole connection and
// not just a window.
void VirtualDisplay::disconnectWindow() const {
    Display* display = connection_->display.get();
    for (const Window window : windows()) {
        XKillClient(display, window);
    }
    XSync(display, False);
}

} // namespace support
