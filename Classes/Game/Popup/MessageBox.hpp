#pragma once

#include "Classes/Game/Popup/Popup.hpp"

namespace stage {
class Button;
}

namespace dizazavaz {

/// A popup that one answer closes: a button of its "background", a tap outside that, or a key.
class MessageBox : public Popup {
public:
    /// A button is shown only if it has a callback. A tap outside and a key close the box in any case.
    struct Answers {
        Callback yes;
        Callback no;
        Callback ok;
        Callback outside;
        Callback back;
    };

    /// For a button that only closes the box.
    static void justClose() {}

protected:
    void configButtons(Answers answers);

    /// Null where the layout file has no such button.
    stage::Button* button(std::string_view name) const;

private:
    void onBack() override { run(back_); }
    void buttonListener(const Callback& answer);
    void buttonOutsizeListener();

    Callback outside_;
    Callback back_;
};

} // namespace dizazavaz
