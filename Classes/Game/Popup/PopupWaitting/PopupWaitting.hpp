#pragma once

#include "Classes/Game/Popup/Popup.hpp"

namespace stage {
class Text;
}

namespace dizazavaz {

/// An overlay that asks for patience. It has no buttons, and leaves the keys to its opener.
class PopupWaitting : public Creatable<PopupWaitting, Popup> {
public:
    PopupWaitting();

    static PopupWaitting* createPopup();

    void setTitle(const std::string& title);

private:
    stage::Text* title_ = nullptr;
};

} // namespace dizazavaz
