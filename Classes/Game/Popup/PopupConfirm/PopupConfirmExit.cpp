#include "Classes/Game/Popup/PopupConfirm/PopupConfirmExit.hpp"

#include "Classes/Game/Common/Banner.hpp"
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/ReadLayout.hpp"

namespace dizazavaz {

PopupConfirmExit* PopupConfirmExit::createPopup(Answers answers) {
    breadcrumb();
    return readLayout<PopupConfirmExit>(
        "PopupConfirmExit.ccbi", [&](PopupConfirmExit& box) { box.configButtons(std::move(answers)); });
}

void PopupConfirmExit::onNodeLoaded() {
    if (adSpace_ != nullptr) {
        common::tryShowBanner(adSpace_->worldPosition(), adSpace_->anchor());
    }
}

} // namespace dizazavaz
