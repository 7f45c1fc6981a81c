/*
 * Wires the buttons of a box to the answers its opener gave, and closes the box after one of them
 * has run. needButtons names the buttons that the layout must have, and configButtons later shows
 * and wires those same ones.
 */
#include "Classes/Game/Popup/MessageBox.hpp"

#include "platform/stage/ui/Button.hpp"

namespace dizazavaz {

namespace {

/// In the order of their tags.
std::array<std::pair<const char*, const MessageBox::Callback*>, 3>
answered(const MessageBox::Answers& answers) {
    // Holds pointers into the answers passed in, so the result must not outlive them.
    return {{{"btn_yes", &answers.yes}, {"btn_no", &answers.no}, {"btn_ok", &answers.ok}}};
}

} // namespace

void MessageBox::needButtons(const Answers& answers) {
    for (const auto& [name, answer] : answered(answers)) {
        if (*answer) {
            need<stage::Button>(std::string("background/") + name);
        }
    }
}

void MessageBox::configButtons(Answers answers) {
    for (int tag = 0; const auto& [name, answer] : answered(answers)) {
        if (stage::Button* shown = button(name); *answer && shown != nullptr) {
            shown->setTag(tag);
            shown->setVisible(true);
            // The callback is copied, because the answers it points into are gone when this method
            // returns.
            wire(shown, [this, callback = *answer] { buttonListener(callback); });
        }
        // Buttons without an answer are counted too, so a lone ok button still gets tag 2.
        ++tag;
    }
    if (auto* outside = child<stage::Widget>("btn_background")) {
        wire(outside, [this] { buttonOutsizeListener(); });
    }
    outside_ = std::move(answers.outside);
    back_ = std::move(answers.back);
}

stage::Button* MessageBox::button(std::string_view name) const {
    const Node* body = child("background");
    return body != nullptr ? body->child<stage::Button>(name) : nullptr;
}

void MessageBox::buttonListener(const Callback& answer) {
    run(answer);
    close();
}

void MessageBox::buttonOutsizeListener() {
    buttonListener(outside_);
}

} // namespace dizazavaz
