/*
 * Reads the waiting overlay and sets its title where the layout has one.
 */
#include "Classes/Game/Popup/PopupWaitting/PopupWaitting.hpp"

#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/ui/Text.hpp"

namespace dizazavaz {

PopupWaitting::PopupWaitting() {
    // The base constructor has switched the keys on; with them off, onEnter leaves the opener's
    // keys alone.
    setKeyboardEnabled(false);
    keepMemberNames();
    bindOptional("confirm_title", title_); // Without it the overlay is shown empty.
}

PopupWaitting* PopupWaitting::createPopup() {
    return stage::LayoutReader::current().read<PopupWaitting>("PopupWaiting.ccbi");
}

void PopupWaitting::setTitle(const std::string& title) {
    if (title_ != nullptr) {
        title_->setText(title);
    }
}

} // namespace dizazavaz
