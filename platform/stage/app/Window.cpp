#include "platform/stage/app/Window.hpp"

#include "platform/stage/base/SdlThreads.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

namespace stage {
namespace {

constexpr Extent Shape{3, 2};
constexpr Extent FallbackExtent{960, 640};
constexpr int ComfortablePercent = 85;

[[noreturn]] void fail(const std::string& what) {
    throw DisplayError(what + ": " + SDL_GetError());
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// Left to itself, the library falls back to drawing off screen, and the game would run unseen.
std::string desktopDrivers() {
    if (std::string chosen = environment("SDL_VIDEODRIVER"); !chosen.empty()) {
        return chosen;
    }
    const bool x11 = !environment("DISPLAY").empty();
    if (!environment("WAYLAND_DISPLAY").empty()) {
        return x11 ? "x11,wayland" : "wayland";
    }
    if (!x11) {
        throw DisplayError("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    return "x11";
}

std::function<void(const std::string&)>& lossHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

// The X library's own handlers end the process at once, and without a save. Going on instead is no choice:
// the graphics library draws on into the image of a window that is gone, and the process dies of it.

[[noreturn]] void lose(const std::string& cause) {
    static std::atomic<bool> losing = false;
    if (!losing.exchange(true) && lossHandler()) {
        lossHandler()(cause);
    } else {
        std::fprintf(stderr, "%s\n", cause.c_str());
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

int onError(Display* display, XErrorEvent* error) {
    char text[128] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    lose(std::string("The window was lost (") + text + ")");
}

int onBrokenConnection(Display*) {
    lose("The connection to the display was lost");
}

/// Video stays up until the process ends, since graphics drivers leak when they are unloaded.
void startVideo(const std::string& drivers) {
    const std::scoped_lock starting(startingSdl());
    if (const char* running = SDL_GetCurrentVideoDriver(); running != nullptr && running == drivers) {
        return;
    }
    // Before the video starts, which keeps the handler that it finds to call after its own.
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onBrokenConnection);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_VideoInit(drivers.c_str()) != 0) {
        fail("The display cannot be opened");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        fail("OpenGL ES 2 is not available");
    }
}

/// Costs one connection to the display, far less than opening a window does.
void reach() {
    Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        throw DisplayError(std::string("The display cannot be opened: ") + XDisplayName(nullptr) +
                           " does not answer");
    }
    XCloseDisplay(display);
}

/// Set by `Window::prepare`, and awaited by the first window that opens.
std::future<void>& videoStarting() {
    static std::future<void> starting;
    return starting;
}

void request(const WindowAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    // A frame that needs the stencil is drawn in the renderer's canvas, which has it, and the window is only
    // given a copy: a depth and stencil buffer of its own would take four bytes a pixel and never be used.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

Extent comfortableExtent() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return FallbackExtent;
    }
    const int unit = std::min(usable.w / Shape.width, usable.h / Shape.height) * ComfortablePercent / 100;
    return {Shape.width * unit, Shape.height * unit};
}

} // namespace

void Window::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Closer::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

Window::Window(WindowSetup setup, const WindowAttributes& attributes)
    : setup_(std::move(setup)), attributes_(attributes) {
    if (!setup_.offScreen) {
        // A display that is missing or cannot be reached is said before the game starts.
        std::string drivers = desktopDrivers();
        if (drivers == "x11") {
            reach();
        }
        opening_ = std::async(std::launch::async, [this, drivers = std::move(drivers)] {
            const LibraryThread thread;
            if (auto& ahead = videoStarting(); ahead.valid()) {
                try {
                    ahead.get();
                } catch (const DisplayError&) { // Tried again below, and said in the window's words.
                }
            }
            open(drivers);
            createContext();
            SDL_GL_MakeCurrent(window_.get(), nullptr); // So that the engine's thread can make it current.
        });
    }
}

// The software rasteriser starts a thread for each processor and wakes them all for every frame, however
// little of the window it changes. At 1920 x 1080 the animated menu, which changes a fifth of the window a
// frame, took about a seventh less of the machine with six than with eight, in five runs of each in turns,
// while the longest frame of the spin strip, which draws all of the window, came 1 to 3 ms later, at 23 to
// 25 ms; with five, the menu took less again, but that frame came at 26 ms. The driver reads it once, as it
// is loaded; a count that the player has set is left as it is.
void Window::limitRasteriserThreads() {
    constexpr unsigned MostThreads = 6;
    const unsigned threads = std::min(std::max(std::thread::hardware_concurrency(), 1U), MostThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

void Window::prepare() {
    limitRasteriserThreads(); // Before the game has threads of its own that may read the environment.
    std::string drivers;
    try {
        drivers = desktopDrivers();
    } catch (const DisplayError&) {
        return; // Said by the window, in its turn.
    }
    if (auto& starting = videoStarting(); !starting.valid()) {
        starting = std::async(std::launch::async, [drivers] {
            const LibraryThread thread;
            startVideo(drivers);
        });
    }
}

bool Window::isOpening() const {
    using namespace std::chrono_literals;
    if (!opening_.valid() || opening_.wait_for(0s) != std::future_status::ready) {
        return opening_.valid();
    }
    awaitOpening();
    return false;
}

void Window::awaitOpening() const {
    if (opening_.valid()) {
        opening_.get();
    }
}

void Window::open(const std::string& drivers) {
    startVideo(drivers);
    request(attributes_);
    const auto [width, height] =
        setup_.extent || setup_.offScreen ? setup_.extent.value_or(FallbackExtent) : comfortableExtent();
    window_.reset(SDL_CreateWindow(setup_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!window_) {
        fail("The window cannot be opened");
    }
}

void Window::openContext() {
    awaitOpening();
    if (!window_) {
        open(setup_.offScreen ? "offscreen" : desktopDrivers());
    }
    if (!context_) {
        createContext();
    } else if (!currentHere_ && SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0) {
        fail("The window cannot be drawn to with OpenGL ES 2");
    }
    if (!std::exchange(currentHere_, true)) {
        // This may be refused, so the main loop keeps its own pace as well.
        SDL_GL_SetSwapInterval(1);
        partCopier_ = findPartCopier();
    }
}

/// Current on the calling thread.
void Window::createContext() {
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) {
        fail("The window cannot be drawn to with OpenGL ES 2");
    }
}

// An X server keeps a window's pixels between frames, and the driver's copy of a part of the drawn picture
// to the window costs what that part's pixels do. A whole swap copies every pixel.
Window::PartCopier Window::findPartCopier() const {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window_.get(), &system) || system.subsystem != SDL_SYSWM_X11) {
        return {};
    }
    using Current = void* (*)();
    using Extensions = const char* (*)(Display*, int);
    using Copy = void (*)(Display*, ::Window, int, int, int, int);
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): the library hands out functions untyped.
    const auto current = reinterpret_cast<Current>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    // Without a current GLX context, the library draws through EGL.
    if (current == nullptr || current() == nullptr || extensions == nullptr || copy == nullptr) {
        return {};
    }
    Display* const display = system.info.x11.display;
    const char* const names = extensions(display, DefaultScreen(display));
    if (names == nullptr || std::strstr(names, "GLX_MESA_copy_sub_buffer") == nullptr) {
        return {};
    }
    const ::Window window = system.info.x11.window;
    return [=](const Viewport& area) {
        copy(display, window, area.x, area.y, area.extent.width, area.extent.height);
    };
}

Extent Window::extent() const {
    if (setup_.extent && isOpening()) {
        return *setup_.extent;
    }
    awaitOpening();
    Extent extent = setup_.extent.value_or(FallbackExtent);
    if (window_) {
        SDL_GetWindowSize(window_.get(), &extent.width, &extent.height);
    }
    return extent;
}

DisplayLossHandler::DisplayLossHandler(std::function<void(const std::string& cause)> last) {
    lossHandler() = std::move(last);
}

DisplayLossHandler::~DisplayLossHandler() {
    lossHandler() = nullptr;
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::present(std::span<const Viewport> areas) {
    if (!partCopier_) {
        present();
        return;
    }
    for (const Viewport& area : areas) {
        partCopier_(area);
    }
}

} // namespace stage
