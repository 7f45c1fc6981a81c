/*
 * Reads the player meta data afresh on each update and writes the amount into its label, passing
 * over a label that is null. No amount is kept here, so a change shows only after the next update
 * call.
 */
#include "Classes/Game/Manager/ChipBetController.hpp"

#include "Classes/Game/Common/ChipText.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"

namespace dizazavaz {
namespace {

// The field comes as a pointer to member, so both labels share one null check and one format.
void show(stage::Textual* label, ChipType PlayerMetaData::* amount) {
    if (label != nullptr) {
        label->setText(
            common::titleChipsConfig(PlayerManager::getInstance()->getMetaDataForRead()->*amount, true));
    }
}

} // namespace

void ChipBetController::updateLabelChipTotal() {
    show(labelChipTotal_, &PlayerMetaData::chipTotal);
}

void ChipBetController::updateLabelChipBetting() {
    show(labelChipBetting_, &PlayerMetaData::chipBetting);
}

void ChipBetController::updateLabels() {
    updateLabelChipTotal();
    updateLabelChipBetting();
}

} // namespace dizazavaz
