/*
 * Reads the box that asks about leaving and, once it is loaded, tries to show a banner at the
 * layout's ad space if there is one.
 */
#include "Classes/Game/Popup/PopupConfirm/PopupConfirmExit.hpp"

#include "Classes/Game/Common/Banner.hpp"
#include "Classes/Game/Common/Breadcrumb.hpp"

namespace dizazavaz {

PopupConfirmExit* PopupConfirmExit::createPopup(Answers answers) {
    breadcrumb();
    return readBox<PopupConfirmExit>("PopupConfirmExit.ccbi", std::move(answers), [](PopupConfirmExit&) {});
}

void PopupConfirmExit::onNodeLoaded() {
    if (adSpace_ != nullptr) {
        common::tryShowBanner(adSpace_->worldPosition(), adSpace_->anchor());
    }
}

} // namespace dizazavaz
