#include "Classes/Game/Popup/MessageBox.hpp"

#include "platform/stage/ui/Button.hpp"

namespace dizazavaz {

void MessageBox::configButtons(Answers answers) {
    const std::pair<const char*, const Callback&> buttons[] = {
        {"btn_yes", answers.yes}, {"btn_no", answers.no}, {"btn_ok", answers.ok}};
    for (int tag = 0; const auto& [name, answer] : buttons) {
        if (stage::Button* shown = button(name); answer && stage::check(shown != nullptr)) {
            shown->setTag(tag);
            shown->setVisible(true);
            wire(shown, [this, answer] { buttonListener(answer); });
        }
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
