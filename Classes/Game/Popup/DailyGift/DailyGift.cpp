#include "Classes/Game/Popup/DailyGift/DailyGift.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Manager/DailyGiftManager.hpp"
#include "Classes/Game/Popup/DailyGift/GiftCell.hpp"
#include "Classes/Game/Popup/Shared/Flights.hpp"
#include "Classes/Game/Popup/Shared/Lists.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/layout/LayoutReader.hpp"

namespace dizazavaz {
namespace {

constexpr int Columns = 4;
constexpr float FirstColumn = 0.17f;
constexpr float ColumnWidth = 0.22f;
constexpr float RowHeight = 0.5f;

/// The current gift's row is the lower of the two in view.
constexpr float CurrentRowHeight = 0.25f;

} // namespace

DailyGift::DailyGift() {
    bind("dialog", dialog_);
    bind("chip_title", counters_.chipTitle);
    bind("key_title", counters_.keyTitle);
}

DailyGift* DailyGift::createPopup(Callback afterClaim, Callback closed) {
    breadcrumb();
    auto* popup = stage::LayoutReader::current().read<DailyGift>("DailyGift.ccbi");
    if (popup != nullptr) {
        popup->afterClaim_ = std::move(afterClaim);
        popup->setClosedCallback(std::move(closed));
    }
    return popup;
}

void DailyGift::onNodeLoaded() {
    drawComponents();
    configResumeBackground(child<stage::Widget>("resume"));
    counters_.update();
}

void DailyGift::drawComponents() {
    stage::ListView* list = addList(*dialog_, UnderCounters);
    stage::Widget* row = nullptr;
    for (int index = 0; index < DailyGiftManager::GiftCount; ++index) {
        const int column = index % Columns;
        if (column == 0) {
            row = addItem(*list, RowHeight);
        }
        placeInItem(*row, makeCell(index), FirstColumn + static_cast<float>(column) * ColumnWidth);
    }
    const int currentRow = DailyGiftManager::getInstance()->getCurrentGift() / Columns;
    list->jumpToItem(static_cast<std::size_t>(currentRow), CurrentRowHeight);
}

GiftCell* DailyGift::makeCell(int index) {
    const auto* gifts = DailyGiftManager::getInstance();
    const ChipType chips = DailyGiftManager::getChipAmountByIndex(index);
    const int keys = DailyGiftManager::getKeyAmountByIndex(index);
    const bool available = index == gifts->getCurrentGift() && gifts->isGiftAvailable();
    const bool opened = index < gifts->getCurrentGift();

    GiftCell* cell = nullptr;
    if (keys > 0) {
        cell = Gift1::create(index, chips, keys, available, opened);
    } else {
        cell = Gift0::create(index, chips, available, opened);
    }
    cell->setClickCallback([this, cell](stage::Widget&) { claim(*cell); });
    return cell;
}

void DailyGift::claim(GiftCell& cell) {
    breadcrumb();
    auto* gifts = DailyGiftManager::getInstance();
    const ChipType chips = DailyGiftManager::getChipAmountByIndex(gifts->getCurrentGift());
    const int keys = DailyGiftManager::getKeyAmountByIndex(gifts->getCurrentGift());

    stage::Audio::current().playEffect("spin_win_1.mp3");
    cell.onTouched();
    gifts->claimGift();
    common::flyChips(*dialog_, cell);
    common::flyKeys(*dialog_, cell, keys);
    counters_.countUp(chips, keys);
    run(afterClaim_);
}

} // namespace dizazavaz
