#include "Classes/Game/Popup/ShadedDialog.hpp"

#include "platform/stage/render/ColorLayer.hpp"
#include "platform/stage/scene/Screen.hpp"

namespace dizazavaz {

bool ShadedDialog::init() {
    setPosition(stage::visibleSize().center());
    addDialogWillShowCallback([](Dialog& dialog) {
        dialog.getContainer()->addChild(stage::make<stage::ColorLayer>(stage::color::Black.withAlpha(100)),
                                        -1);
        dialog.setPosition(stage::visibleSize().center());
    });
    return Dialog::init();
}

} // namespace dizazavaz
