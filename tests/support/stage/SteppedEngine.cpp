/*
 * Drives a stage::Engine frame by frame, so the caller decides when time passes. Input helpers
 * queue an event and then run a frame through step(), which calls the beforeFrame hook first;
 * advance() and advanceUntil() go through step() too. Those frames run undrawn, and only
 * screenshot() draws. startEngine() has to come first, as the rest rely on engine_ being set.
 */
#include "tests/support/stage/SteppedEngine.hpp"

#include "platform/stage/app/Window.hpp"
#include "platform/stage/input/Input.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/system/Device.hpp"

namespace support {

using stage::Input;
using stage::Vec2;

void SteppedEngine::startEngine(stage::Application& application, const std::string& assetRoot,
                                const std::string& dataFolder, stage::Extent window) {
    // The returned unique_ptr hands ownership on, while speaker_ keeps a plain pointer, good only
    // as long as the new owner keeps the object.
    const auto openSpeaker = [this] {
        auto speaker = std::make_unique<RecordingSpeaker>();
        speaker_ = speaker.get();
        return speaker;
    };
    stage::Window::limitRasteriserThreads(); // So that the soak's memory is the game's.
    engine_ = std::make_unique<stage::Engine>(
        application,
        stage::EngineSetup{assetRoot, dataFolder, {.extent = window, .offScreen = true}, openSpeaker});
    stage::Device::current().setLanguageCode("en");
    stage::Device::current().setUrlOpener([this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    });
}

stage::Scene& SteppedEngine::scene() {
    return *stage::SceneManager::current().runningScene();
}

void SteppedEngine::step(float seconds) {
    beforeFrame(seconds);
    engine_->runFrame(seconds, stage::Engine::Output::Undrawn);
}

void SteppedEngine::advance(float seconds) {
    // Rounds to the nearest frame: 0.5 s runs 30, and 0.005 s (0.3 of a frame) runs none.
    for (long frames = std::lround(seconds / Frame); frames > 0; --frames) {
        step();
    }
}

bool SteppedEngine::advanceUntil(const std::function<bool()>& holds, float limitSeconds) {
    // Checks before the first frame and again after the last, so a limit of 0 still succeeds if
    // `holds` is already true.
    for (long frames = std::lround(limitSeconds / Frame); !holds(); --frames) {
        if (frames == 0) {
            return false;
        }
        step();
    }
    return true;
}

void SteppedEngine::deliver(std::function<void()> event) {
    engine_->queueInput(std::move(event));
    step();
}

void SteppedEngine::press(Vec2 place) {
    deliver([place] { Input::current().touchBegan(place); });
}

void SteppedEngine::slide(Vec2 place) {
    deliver([place] { Input::current().touchMoved(place); });
}

void SteppedEngine::lift(Vec2 place) {
    deliver([place] { Input::current().touchEnded(place); });
}

void SteppedEngine::tap(Vec2 place) {
    press(place);
    lift(place);
}

void SteppedEngine::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counts from 1 because press() has already touched `from`; the last slide reaches `to`.
        // With 0 frames the loop is skipped, and so is the division.
        slide(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
    }
    lift(to);
}

void SteppedEngine::pressBack() {
    deliver([] { Input::current().keyReleased(stage::KeyCode::Back); });
}

void SteppedEngine::type(const std::string& text) {
    deliver([text] { Input::current().typeText(text); });
}

void SteppedEngine::pressEnter() {
    deliver([] { Input::current().pressEditKey(stage::EditKey::Enter); });
}

stage::Image SteppedEngine::screenshot() {
    stage::Image shot;
    // Set before draw(), so that the frame drawn next is the one handed over.
    stage::Renderer::current().readNextFrame([&](stage::Image frame) { shot = std::move(frame); });
    engine_->draw();
    return shot;
}

stage::Color SteppedEngine::pixel(const stage::Image& screenshot, Vec2 place) {
    const Vec2 ratio = stage::Screen::current().pixelsPerPoint();
    // World y runs opposite to image rows: at ratio 2 and height 200, y 10 reads row 179.
    return screenshot.at(static_cast<int>(place.x * ratio.x),
                         screenshot.height() - 1 - static_cast<int>(place.y * ratio.y));
}

} // namespace support
