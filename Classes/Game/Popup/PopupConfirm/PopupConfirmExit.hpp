#pragma once

#include "Classes/Game/Popup/MessageBox.hpp"

namespace dizazavaz {

/// Asks whether to leave the game.
class PopupConfirmExit : public Creatable<PopupConfirmExit, MessageBox> {
public:
    PopupConfirmExit() { bind("adspace", adSpace_); }

    static PopupConfirmExit* createPopup(Answers answers);

    void onNodeLoaded() override;

private:
    stage::Node* adSpace_ = nullptr;
};

} // namespace dizazavaz
