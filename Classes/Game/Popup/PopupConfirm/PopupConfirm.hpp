#pragma once

#include "Classes/Game/Popup/MessageBox.hpp"

namespace stage {
class Text;
}

namespace dizazavaz {

/// An empty title leaves the layout file's.
struct ButtonTitles {
    std::string yes;
    std::string no;
    std::string ok;
};

/// A message with the answers that its opener offers.
class PopupConfirm : public Creatable<PopupConfirm, MessageBox> {
public:
    PopupConfirm();

    /// Null when the file cannot be read.
    static PopupConfirm* createPopup(const std::string& file, const std::string& message, Answers answers,
                                     const ButtonTitles& titles = {});

    /// Adds the usual box to `opener`. The opener goes on running.
    static void showOver(stage::Node& opener, const std::string& message, Answers answers = {.ok = justClose},
                         const ButtonTitles& titles = {});

    /// The same with `opener` paused. Each answer that stays in the scene must resume it.
    static void showPausing(stage::Node& opener, const std::string& message, Answers answers);

private:
    void configButtonTitle(const ButtonTitles& titles);

    stage::Text* message_ = nullptr;
};

} // namespace dizazavaz
