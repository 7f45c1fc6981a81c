/*
 * Centres a dialog on the visible screen and, when it is about to show, lays a translucent black
 * layer behind its contents.
 */
#include "Classes/Game/Popup/ShadedDialog.hpp"

#include "platform/stage/render/ColorLayer.hpp"
#include "platform/stage/scene/Screen.hpp"

namespace dizazavaz {
namespace {

constexpr std::uint8_t ShadeOpacity = 100;
constexpr int ShadeZOrder = -1;

} // namespace

bool ShadedDialog::init() {
    setPosition(stage::visibleSize().center());
    // The negative z-order draws the shade beneath the container's children of order zero and up.
    // The position is set again here, at the moment of showing.
    addDialogWillShowCallback([](Dialog& dialog) {
        dialog.getContainer()->addChild(
            stage::make<stage::ColorLayer>(stage::color::Black.withAlpha(ShadeOpacity)), ShadeZOrder);
        dialog.setPosition(stage::visibleSize().center());
    });
    return Dialog::init();
}

} // namespace dizazavaz
