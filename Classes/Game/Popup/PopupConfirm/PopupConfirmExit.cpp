#include "Classes/Game/Popup/PopupConfirm/PopupConfirmExit.hpp"

#include "Classes/Game/Common/Banner.hpp"
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "platform/stage/layout/LayoutReader.hpp"

namespace dizazavaz {

PopupConfirmExit* PopupConfirmExit::createPopup(Answers answers) {
    breadcrumb();
    auto* box = stage::LayoutReader::current().read<PopupConfirmExit>("PopupConfirmExit.ccbi");
    if (box != nullptr) {
        box->configButtons(std::move(answers));
    }
    return box;
}

void PopupConfirmExit::onNodeLoaded() {
    if (adSpace_ != nullptr) {
        common::tryShowBanner(adSpace_->worldPosition(), adSpace_->anchor());
    }
}

} // namespace dizazavaz
