/*
 * Shows the amounts of a reward in a message box, with the layout as it stands serving for chips
 * alone.
 */
#include "Classes/Game/Popup/PopupConfirmReward/PopupConfirmReward.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/ui/Text.hpp"

namespace dizazavaz {
namespace {

constexpr stage::Vec2 ChipsBesideKeys{55, 65};

} // namespace

PopupConfirmReward::PopupConfirmReward() {
    bind("sprite_0", chipPicture_);
    bind("sprite_1", keyPicture_);
    bind("text_0", chipCount_);
    bind("text_1", keyCount_);
}

PopupConfirmReward* PopupConfirmReward::createPopup(ChipType chips, int keys, Callback ok, Callback outside,
                                                    Callback back) {
    breadcrumb();
    // An empty ok callback is replaced by one that does nothing, because the box shows and wires
    // only buttons that have a callback.
    return readBox<PopupConfirmReward>(
        "PopupConfirmReward.ccbi",
        {.ok = ok ? std::move(ok) : justClose, .outside = std::move(outside), .back = std::move(back)},
        [&](PopupConfirmReward& box) { box.configInformation(chips, keys); });
}

void PopupConfirmReward::configInformation(ChipType chips, int keys) {
    if (chips != 0) {
        chipCount_->setText("x" + std::to_string(chips));
    }
    // Keys bring in the second picture and move the chips to make room: 500 chips and 2 keys read
    // x500 and x2.
    if (keys >= 1) {
        keyCount_->setText("x" + std::to_string(keys));
        keyPicture_->setVisible(true);
        chipPicture_->setPosition(ChipsBesideKeys);
    }
}

} // namespace dizazavaz
