/*
 * Fills one gift of the ladder from its index, amounts and state, and turns it into an opened one
 * when touched. Both create functions read their own layout and pass the values through config; a
 * gift with keys adds those afterwards. Whether the cell takes touches doubles as its state: the
 * title is chosen from it, so configOpenAvailable has to run before configTitle.
 */
#include "Classes/Game/Popup/DailyGift/GiftCell.hpp"

#include "Classes/Game/Common/ReadLayout.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"

#include <algorithm>

namespace dizazavaz {
namespace {

/// The least amount that each heap stands for, from "chips_1.png" up.
constexpr std::array<ChipType, 5> Heaps{0, 5'000, 10'000, 13'000, 17'000};

} // namespace

// Touches are switched off first, so that the title set next names the day and no longer invites
// the player to open.
void GiftCell::onTouched() {
    configOpenAvailable(false);
    configTitle(index_);
    configCheck(true);
}

GiftCell::GiftCell() {
    need<stage::Textual>("chip_title");
    need<stage::Sprite>("chip");
    need<stage::Textual>("title");
    need("check");
}

void GiftCell::config(int index, ChipType chips, bool available, bool opened) {
    configOpenAvailable(available);
    configChip(chips);
    configTitle(index);
    configCheck(opened);
}

void GiftCell::configChip(ChipType chips) {
    // Counts the thresholds that are not above the amount: 5,000 chips pass two and show
    // chips_2.png, 12,000 show chips_3.png, and 17,000 or more show chips_5.png.
    const auto heap = std::ranges::upper_bound(Heaps, chips) - Heaps.begin();
    child<stage::Textual>("chip_title")->setText(std::to_string(chips));
    child<stage::Sprite>("chip")->showFrame(stage::format("chips_%td.png", heap));
}

void GiftCell::configOpenAvailable(bool available) {
    setTouchable(available);
    setBright(available);
}

void GiftCell::configTitle(int index) {
    index_ = index;
    // The index counts from 0 and the days from 1, so index 2 gives day 3.
    child<stage::Textual>("title")->setText(
        isTouchable() ? languages().getText("dailygift_open")
                      : languages().getText("dailygift_day", {std::to_string(index_ + 1)}));
}

void GiftCell::configCheck(bool opened) {
    child("check")->setVisible(opened);
}

Gift0* Gift0::create(int index, ChipType chips, bool available, bool opened) {
    return readLayout<Gift0>("Gift_0.ccbi",
                             [&](Gift0& cell) { cell.config(index, chips, available, opened); });
}

Gift1* Gift1::create(int index, ChipType chips, int keys, bool available, bool opened) {
    return readLayout<Gift1>("Gift_1.ccbi", [&](Gift1& cell) {
        cell.config(index, chips, available, opened);
        cell.configKey(keys);
    });
}

void Gift1::configKey(int keys) {
    child<stage::Textual>("key_title")->setText(std::to_string(keys));
    child<stage::Sprite>("key")->showFrame(stage::format("keys_%d.png", keys));
}

} // namespace dizazavaz
