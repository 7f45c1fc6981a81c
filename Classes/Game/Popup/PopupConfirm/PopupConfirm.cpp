/*
 * Builds a message box from a layout file, a text and optional button titles, and adds it to an
 * opener. Both show functions use the usual file and differ in whether the opener is paused. A box
 * that cannot be read comes back as null, which the functions of Popup accept.
 */
#include "Classes/Game/Popup/PopupConfirm/PopupConfirm.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/ReadLayout.hpp"
#include "platform/stage/ui/Button.hpp"
#include "platform/stage/ui/Text.hpp"

namespace dizazavaz {
namespace {

constexpr auto UsualFile = "PopupConfirm.ccbi";

} // namespace

PopupConfirm::PopupConfirm() {
    bind("confirm_title", message_);
}

PopupConfirm* PopupConfirm::createPopup(const std::string& file, const std::string& message, Answers answers,
                                        const ButtonTitles& titles) {
    breadcrumb();
    return readBox<PopupConfirm>(file, std::move(answers), [&](PopupConfirm& box) {
        // This runs after the buttons have been wired, and only for a box that was read.
        box.message_->setText(message);
        box.configButtonTitle(titles);
    });
}

void PopupConfirm::showOver(stage::Node& opener, const std::string& message, Answers answers,
                            const ButtonTitles& titles) {
    Popup::showOver(opener, createPopup(UsualFile, message, std::move(answers), titles), popup_z::MessageBox);
}

void PopupConfirm::showPausing(stage::Node& opener, const std::string& message, Answers answers) {
    Popup::showPausing(opener, createPopup(UsualFile, message, std::move(answers)), popup_z::MessageBox);
}

void PopupConfirm::configButtonTitle(const ButtonTitles& titles) {
    for (const auto& [name, title] :
         {std::pair("btn_yes", titles.yes), {"btn_no", titles.no}, {"btn_ok", titles.ok}}) {
        // Titles may be given for buttons that the layout lacks, hence the null test.
        if (stage::Button* titled = button(name); titled != nullptr && !title.empty()) {
            titled->setText(title);
        }
    }
}

} // namespace dizazavaz
