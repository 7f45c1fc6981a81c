#include "Classes/Game/Popup/Popup.hpp"

#include "Classes/Game/Common/Keyboard.hpp"
#include "Classes/Game/Common/Pausing.hpp"
#include "platform/stage/action/Actions.hpp"

namespace dizazavaz {
namespace {

/// Long enough that a bouncing key does not act on the opener too.
constexpr float KeyboardReturnDelay = 0.2f;

/// A popup is seen before it is answered: the second tap of a double tap that opened it falls within.
constexpr float EntranceSeconds = 0.6f;

} // namespace

void Popup::showPausing(stage::Node& opener, Popup* popup, int zOrder) {
    if (popup != nullptr) {
        common::pause(&opener);
        popup->showWhenDecoded();
        opener.addChild(popup, zOrder);
    }
}

void Popup::showOver(stage::Node& opener, Popup* popup, int zOrder) {
    if (popup != nullptr) {
        popup->showWhenDecoded();
        opener.addChild(popup, zOrder);
    }
}

void Popup::onEnter() {
    Layer::onEnter();
    enterFor(*this, EntranceSeconds);
    if (isKeyboardEnabled()) {
        common::setParentKeyboardEnabled(*this, false);
    }
}

void Popup::onExit() {
    onClosed();
    if (auto* opener = dynamic_cast<Layer*>(parent())) {
        opener->runAction(
            stage::act::after(KeyboardReturnDelay, [opener] { opener->setKeyboardEnabled(true); }));
    }
    Layer::onExit();
}

void Popup::run(Callback callback) {
    if (callback) {
        callback();
    }
}

void Popup::onKeyReleased(stage::KeyEvent& event) {
    event.stopPropagation();
    // A key that bounces, or is pressed twice, would close what its first press opened.
    if (!takesTaps()) {
        return;
    }
    onBack();
    close();
}

} // namespace dizazavaz
