/*
 * Drains SDL's event queue and turns each event into either a direct call on the engine, for the
 * window's state and the end, or a delivery queued with `Engine::queueInput`, which runs in the
 * next frame. The left mouse button plays a single finger, and `fingerDown_` ties its press, moves
 * and release together. Positions are converted as the event is handled, not when its delivery
 * runs. Input that comes while the engine wants no frames is dropped by the queue.
 */
#include "platform/stage/app/DesktopEvents.hpp"

#include "platform/stage/app/Engine.hpp"
#include "platform/stage/input/Input.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/Screen.hpp"

#include <SDL.h>

namespace stage {
namespace {

// Typed characters are not among these: they come as `SDL_TEXTINPUT`.
std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    default: return std::nullopt;
    }
}

Vec2 pointAt(int x, int y) {
    return Screen::current().pointAt({static_cast<float>(x), static_cast<float>(y)});
}

/// An input method gets the keys only while there is something to type into.
void followKeyboard() {
    const bool wanted = Input::current().textReceiver() != nullptr;
    // Compared with SDL's own state, so that it is told only of changes, though this runs at every
    // delivery.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
    }
}

} // namespace

void DesktopEvents::deliver(std::chrono::milliseconds patience) {
    if (engine_.windowIsOpening()) {
        return; // Its events wait for it in the display's queue.
    }
    followKeyboard();
    if (patience.count() > 0) {
        // Given no event to fill, SDL leaves the one that ended the wait in its queue, and the
        // loop below takes it.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(patience.count()));
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
}

void DesktopEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: engine_.end(); break;
    case SDL_WINDOWEVENT: handleWindow(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: handleMouse(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event); break;
    case SDL_TEXTINPUT:
        // The text is copied, since the event is overwritten by the next poll, before the delivery
        // runs.
        engine_.queueInput([text = std::string(event.text.text)] { Input::current().typeText(text); });
        break;
    case SDL_RENDER_DEVICE_RESET: engine_.recreateRenderer(); break;
    default: break;
    }
}

void DesktopEvents::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        // Entering the background cancels the touch, so the moves and the release that may still
        // follow must not be delivered.
        fingerDown_ = false;
        engine_.enterBackground();
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: engine_.enterForeground(); break;
    // Frames present only what changed, so a still scene would not repair the uncovered window.
    case SDL_WINDOWEVENT_EXPOSED: Renderer::current().redrawWhole(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Screen::current().fitWindow(Extent{event.window.data1, event.window.data2}.size());
        TextureCache::current().unloadFiles(); // So that pictures are decoded again at the size now shown.
        break;
    default: break;
    }
}

void DesktopEvents::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (fingerDown_) {
            engine_.queueInput(
                [at = pointAt(event.motion.x, event.motion.y)] { Input::current().touchMoved(at); });
        }
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 at = pointAt(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONUP) {
        // A release counts wherever the pointer is, even on the bars, so that a touch that began
        // always ends. Without such a beginning it is ignored.
        if (std::exchange(fingerDown_, false)) {
            engine_.queueInput([at] { Input::current().touchEnded(at); });
        }
    } else if (Rect{{}, visibleSize()}.contains(at)) {
        // The bars beside the picture are not the screen: nodes that wait out there must not be reached.
        fingerDown_ = true;
        engine_.queueInput([at] { Input::current().touchBegan(at); });
    }
}

void DesktopEvents::handleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // On release, because a held key repeats its key-down and would go back several times.
    if (event.type == SDL_KEYUP && key == SDLK_ESCAPE) {
        engine_.queueInput([] { Input::current().keyReleased(KeyCode::Back); });
    } else if (const auto edit = editKeyOf(key); edit && event.type == SDL_KEYDOWN) {
        // Repeated key-downs pass, so a held Backspace goes on deleting.
        engine_.queueInput([pressed = *edit] { Input::current().pressEditKey(pressed); });
    }
}

} // namespace stage
