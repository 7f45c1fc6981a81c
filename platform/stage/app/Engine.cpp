#include "platform/stage/app/Engine.hpp"

#include "platform/stage/action/ActionRunner.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/input/EventBus.hpp"
#include "platform/stage/input/Input.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/net/Http.hpp"
#include "platform/stage/render/ProgramCache.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "platform/stage/system/Device.hpp"
#include "platform/stage/system/Memory.hpp"
#include "platform/stage/text/FontCache.hpp"

namespace stage {
namespace {

struct PoolRelease {
    ~PoolRelease() { releasePool(); }
};

Viewport viewportOf(const Screen& screen) {
    const auto [origin, size] = screen.viewport();
    return {static_cast<int>(origin.x),
            static_cast<int>(origin.y),
            {static_cast<int>(size.width), static_cast<int>(size.height)}};
}

} // namespace

/// What can refuse to start comes first, and what holds nodes last, so that nodes die among living parts.
struct Engine::Parts {
    Parts(const EngineSetup& setup, const WindowAttributes& attributes)
        : store(setup.dataFolder),
          window(setup.window, attributes),
          files(setup.assetRoot),
          audio(setup.openSpeaker()),
          screen(window.extent().size()),
          renderer([this] { window.openContext(); }) {}

    SettingsStore store;
    Window window;
    FileSystem files;
    Device device;
    Audio audio;
    Screen screen;
    Renderer renderer;
    ProgramCache programs;
    TextureCache textures;
    FontCache fonts;
    SpriteFrameCache spriteFrames;
    Input input;
    PoolRelease leftovers;
    LayoutReader layouts;
    EventBus events;
    Scheduler scheduler;
    Http http;
    ActionRunner actions;
    SceneManager scenes;
};

Engine::Engine(Application& application, const EngineSetup& setup)
    : application_(application), parts_(std::make_unique<Parts>(setup, application.windowAttributes())) {
    forgetReportedAssets(); // A game started again in the process may have mended them.
}

Engine::~Engine() {
    queuedInput_.clear();
    parts_->input.touchCancelled();
    parts_->scenes.clear();
    parts_->actions.advance(0); // Lets go of the stopped actions and of what they own.
    releasePool();
    application_.onShutDown();
    releasePool();
}

bool Engine::launch() {
    return application_.onLaunch();
}

void Engine::runFrame(float seconds, Output output) {
    // Once the window is open, since the sound libraries' start, which takes SDL's lock of its parts, can
    // take as long as a sound server that never answers.
    if (!deviceAsked_ && !windowIsOpening()) {
        deviceAsked_ = true;
        parts_->audio.openDevice();
    }
    if (wantsFrames()) {
        advance(seconds, output);
        bool churned = false;
        if (output == Output::Drawn && parts_->scenes.runningScene() != nullptr) {
            const int uploads = Texture::uploadsSoFar();
            draw();
            // Programs are built at their first draw, most of them in the first seconds: one built later
            // makes the compiler's tables again, in a few milliseconds, where keeping them costs megabytes.
            churned = parts_->renderer.releaseCompiler() || Texture::uploadsSoFar() != uploads;
        }
        releasePool();
        returnFreeMemoryNowAndThen(seconds, churned);
    }
    if (ending_) {
        enterBackground();
    }
}

void Engine::advance(float seconds, Output output) {
    parts_->scheduler.runPosted();
    for (const auto& delivery : std::exchange(queuedInput_, {})) {
        delivery();
    }
    if (!paused_) {
        advanceScenes(seconds);
        // Nothing decodes pictures for frames that are not drawn, so nothing waits for them.
        if (output == Output::Undrawn) {
            parts_->scenes.showHeld();
        }
        parts_->actions.advance(seconds);
        parts_->scheduler.advance(seconds);
    }
}

// A sheet takes up to 22 MB, and scenes share few of them: those that they share, such as the menu's
// background, are held for the new scene's first frame.
void Engine::advanceScenes(float seconds) {
    const Ref<Scene> before = parts_->scenes.runningScene();
    parts_->scenes.advance(seconds);
    if (parts_->scenes.runningScene() != before) {
        parts_->textures.unloadFilesButHold();
        returnFreeMemory();
    }
}

// A shader that the driver compiles on its first use, or a picture's decoding, frees megabytes among blocks
// that stay, and the allocator keeps those pages as they are until it is asked. A frame that uploads or
// builds leaves up to 7 MB of them, and the next such frame, often a fraction of a second later as a screen
// comes in, would add its own to them: so they are given back at once, in a millisecond or two.
void Engine::returnFreeMemoryNowAndThen(float seconds, bool afterChurn) {
    sinceMemoryReturned_ += seconds;
    if (afterChurn || sinceMemoryReturned_ >= parts_->textures.policy().returnFreeMemorySeconds) {
        sinceMemoryReturned_ = 0;
        returnFreeMemory();
    }
}

void Engine::draw() {
    Renderer& renderer = parts_->renderer;
    const Rect view{{}, visibleSize()};
    Window& window = parts_->window;
    window.openContext(); // Before it is asked how it presents.
    const Renderer::FrameChange change = renderer.drawFrame(
        viewportOf(parts_->screen), view,
        [&] {
            if (Scene* scene = parts_->scenes.runningScene()) {
                scene->visit(renderer, {});
            }
            renderer.fill({.tint = color::Black.withAlpha(parts_->scenes.fadeOpacity())}, view);
        },
        window.presentsParts());
    // The window keeps showing the last frame, and a still screen costs nothing to present.
    if (change.whole) {
        window.present();
    } else if (!change.areas.empty()) {
        window.present(change.areas);
    }
}

bool Engine::windowIsOpening() const {
    return parts_->window.isOpening();
}

void Engine::queueInput(std::function<void()> delivery) {
    if (wantsFrames()) {
        queuedInput_.push_back(std::move(delivery));
    }
}

void Engine::enterBackground() {
    if (std::exchange(inBackground_, true)) {
        return;
    }
    const SettingsStore::JoinedFlush joined;
    queuedInput_.clear();
    parts_->input.touchCancelled();
    application_.onBackground();
    parts_->audio.setSuspended(true);
    parts_->store.flush();
}

void Engine::enterForeground() {
    if (!ending_ && std::exchange(inBackground_, false)) {
        parts_->audio.setSuspended(false);
        application_.onForeground();
    }
}

void Engine::recreateRenderer() {
    parts_->renderer.forgetContext();
    parts_->window.closeContext();
    parts_->events.publish(RendererRecreatedEvent);
}

} // namespace stage
