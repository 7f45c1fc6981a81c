/*
 * Shows the daily gifts in rows of four and lets the current one be claimed. Once the layout is
 * loaded, onNodeLoaded fills a list with the cells, jumps to the current gift's row and updates
 * the counters. A tap leads to buttonListener, which claims through DailyGiftManager, starts the
 * flights of chips and keys, counts the totals up and last runs the callback given to createPopup.
 */
#include "Classes/Game/Popup/DailyGift/DailyGift.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/ReadLayout.hpp"
#include "Classes/Game/Manager/DailyGiftManager.hpp"
#include "Classes/Game/Popup/DailyGift/GiftCell.hpp"
#include "Classes/Game/Popup/Shared/Flights.hpp"
#include "Classes/Game/Popup/Shared/Lists.hpp"
#include "platform/stage/audio/Audio.hpp"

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
    need<stage::Widget>("resume");
    bind("dialog", dialog_);
    bind("chip_title", counters_.chipTitle);
    bind("key_title", counters_.keyTitle);
}

DailyGift* DailyGift::createPopup(Callback afterClaim, Callback closed) {
    breadcrumb();
    return readLayout<DailyGift>("DailyGift.ccbi", [&](DailyGift& popup) {
        popup.afterClaim_ = std::move(afterClaim);
        popup.setClosedCallback(std::move(closed));
    });
}

void DailyGift::onNodeLoaded() {
    drawComponents();
    configResumeBackground(child<stage::Widget>("resume"));
    counters_.update();
}

void DailyGift::drawComponents() {
    drawButtons(*addList(*dialog_, UnderCounters));
}

void DailyGift::drawButtons(stage::ListView& list) {
    stage::Widget* row = nullptr;
    for (int index = 0; index < DailyGiftManager::GiftCount; ++index) {
        const int column = index % Columns;
        if (column == 0) {
            // Index 0 falls in column 0, so the row is set before its first use.
            row = addItem(list, RowHeight);
        }
        // Index 6 is in column 2 of the second row, at 0.17 + 2 * 0.22 = 0.61 across.
        placeInItem(*row, makeCell(index), FirstColumn + static_cast<float>(column) * ColumnWidth);
    }
    const int currentRow = DailyGiftManager::getInstance()->getCurrentGift() / Columns;
    list.jumpToItem(static_cast<std::size_t>(currentRow), CurrentRowHeight);
}

GiftCell* DailyGift::makeCell(int index) {
    const auto* gifts = DailyGiftManager::getInstance();
    const ChipType chips = DailyGiftManager::getChipAmountByIndex(index);
    const int keys = DailyGiftManager::getKeyAmountByIndex(index);
    // Only the current gift can be available. Those before it show as opened, and those after it
    // as neither.
    const bool available = index == gifts->getCurrentGift() && gifts->isGiftAvailable();
    const bool opened = index < gifts->getCurrentGift();

    GiftCell* cell = nullptr;
    if (keys > 0) {
        cell = Gift1::create(index, chips, keys, available, opened);
    } else {
        cell = Gift0::create(index, chips, available, opened);
    }
    if (cell != nullptr) {
        // The tap makes no sound of its own, because buttonListener plays the winning effect.
        wireTap(cell, [this, cell] { buttonListener(*cell); }, TapSound::None);
    }
    return cell;
}

void DailyGift::buttonListener(GiftCell& cell) {
    breadcrumb();
    auto* gifts = DailyGiftManager::getInstance();
    // The amounts are read before claimGift, so that a change of the current gift there cannot
    // alter what is flown and counted.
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
