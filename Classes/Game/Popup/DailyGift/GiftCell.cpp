#include "Classes/Game/Popup/DailyGift/GiftCell.hpp"

#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/layout/LayoutReader.hpp"

#include <algorithm>

namespace dizazavaz {
namespace {

/// The least amount that each heap stands for, from "chips_1.png" up.
constexpr std::array<ChipType, 5> Heaps{0, 5'000, 10'000, 13'000, 17'000};

} // namespace

void GiftCell::onTouched() {
    configState(false, true);
}

void GiftCell::config(int index, ChipType chips, bool available, bool opened) {
    index_ = index;
    configChip(chips);
    configState(available, opened);
}

void GiftCell::configChip(ChipType chips) {
    const auto heap = std::ranges::upper_bound(Heaps, chips) - Heaps.begin();
    child<stage::Textual>("chip_title")->setText(std::to_string(chips));
    child<stage::Sprite>("chip")->showFrame(stage::format("chips_%td.png", heap));
}

void GiftCell::configState(bool available, bool opened) {
    setTouchable(available);
    setBright(available);
    child<stage::Textual>("title")->setText(
        available ? languages().getText("dailygift_open")
                  : languages().getText("dailygift_day", {std::to_string(index_ + 1)}));
    child("check")->setVisible(opened);
}

Gift0* Gift0::create(int index, ChipType chips, bool available, bool opened) {
    auto* cell = stage::LayoutReader::current().read<Gift0>("Gift_0.ccbi");
    cell->config(index, chips, available, opened);
    return cell;
}

Gift1* Gift1::create(int index, ChipType chips, int keys, bool available, bool opened) {
    auto* cell = stage::LayoutReader::current().read<Gift1>("Gift_1.ccbi");
    cell->config(index, chips, available, opened);
    cell->configKey(keys);
    return cell;
}

void Gift1::configKey(int keys) {
    child<stage::Textual>("key_title")->setText(std::to_string(keys));
    child<stage::Sprite>("key")->showFrame(stage::format("keys_%d.png", keys));
}

} // namespace dizazavaz
