#pragma once

#include "Classes/Game/Manager/TableTypes.hpp"
#include "Classes/Game/Popup/MessageBox.hpp"

namespace stage {
class Sprite;
class Text;
} // namespace stage

namespace dizazavaz {

/// Tells the player of chips, and perhaps keys, that have just been paid.
class PopupConfirmReward : public Creatable<PopupConfirmReward, MessageBox> {
public:
    PopupConfirmReward();

    /// The ok button is always there.
    static PopupConfirmReward* createPopup(ChipType chips, int keys, Callback ok = {}, Callback outside = {},
                                           Callback back = {});

private:
    void configInformation(ChipType chips, int keys);

    stage::Sprite* chipPicture_ = nullptr;
    stage::Sprite* keyPicture_ = nullptr;
    stage::Text* chipCount_ = nullptr;
    stage::Text* keyCount_ = nullptr;
};

} // namespace dizazavaz
