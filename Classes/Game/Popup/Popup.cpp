#include "Classes/Game/Popup/Popup.hpp"

#include "Classes/Game/Common/Keyboard.hpp"
#include "Classes/Game/Common/Pausing.hpp"
#include "Classes/Game/Common/Sounds.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/ui/Widget.hpp"

namespace dizazavaz {
namespace {

/// Long enough that a bouncing key does not act on the opener too.
constexpr float KeyboardReturnDelay = 0.2f;

} // namespace

void Popup::showPausing(stage::Node& opener, Popup* popup, int zOrder) {
    if (popup != nullptr) {
        common::pause(&opener);
        opener.addChild(popup, zOrder);
    }
}

void Popup::onEnter() {
    Layer::onEnter();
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

void Popup::wire(stage::Widget* widget, Callback action) {
    if (stage::check(widget != nullptr)) {
        widget->setClickCallback([action = std::move(action)](stage::Widget&) {
            common::playAudioClicked();
            run(action);
        });
    }
}

void Popup::onKeyReleased(stage::KeyEvent& event) {
    event.stopPropagation();
    onBack();
    close();
}

} // namespace dizazavaz
