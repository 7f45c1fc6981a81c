#pragma once

#include "Classes/Game/Common/ReadLayout.hpp"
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
    /// Reads the box, whose file must have a button for each answer given, and wires them; then `setUp`.
    /// A box that cannot be read is taken as closed by a key: the back answer runs at once, so that the
    /// opener does not wait for an answer that cannot come.
    template <class Box, class SetUp>
    static Box* readBox(std::string_view file, Answers answers, SetUp setUp) {
        Box* box = readLayout<Box>(
            file, [&answers](Box& read) { read.needButtons(answers); },
            [&](Box& read) {
                read.configButtons(std::move(answers));
                setUp(read);
            });
        if (box == nullptr) {
            run(answers.back);
        }
        return box;
    }

    /// Null where the layout file has no such button.
    stage::Button* button(std::string_view name) const;

private:
    void needButtons(const Answers& answers);
    void configButtons(Answers answers);

    void onBack() override { run(back_); }
    void buttonListener(const Callback& answer);
    void buttonOutsizeListener();

    Callback outside_;
    Callback back_;
};

} // namespace dizazavaz
