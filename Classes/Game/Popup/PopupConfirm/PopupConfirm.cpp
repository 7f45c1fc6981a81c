#include "Classes/Game/Popup/PopupConfirm/PopupConfirm.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/ui/Button.hpp"
#include "platform/stage/ui/Text.hpp"

namespace dizazavaz {

PopupConfirm::PopupConfirm() {
    bind("confirm_title", message_);
}

PopupConfirm* PopupConfirm::createPopup(const std::string& file, const std::string& message, Answers answers,
                                        const ButtonTitles& titles) {
    breadcrumb();
    auto* box = stage::LayoutReader::current().read<PopupConfirm>(file);
    if (box != nullptr) {
        if (box->message_ != nullptr) {
            box->message_->setText(message);
        }
        box->configButtons(std::move(answers));
        box->configButtonTitle(titles);
    }
    return box;
}

void PopupConfirm::showOver(stage::Node& opener, const std::string& message, Answers answers,
                            const ButtonTitles& titles) {
    opener.addChild(createPopup("PopupConfirm.ccbi", message, std::move(answers), titles),
                    popup_z::MessageBox);
}

void PopupConfirm::configButtonTitle(const ButtonTitles& titles) {
    for (const auto& [name, title] :
         {std::pair("btn_yes", titles.yes), {"btn_no", titles.no}, {"btn_ok", titles.ok}}) {
        if (stage::Button* titled = button(name); titled != nullptr && !title.empty()) {
            titled->setText(title);
        }
    }
}

} // namespace dizazavaz
