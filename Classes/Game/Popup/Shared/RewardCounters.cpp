/*
 * Shows the user's balances minus the part of a reward that has not been counted up yet. countUp
 * adds to the pending amounts and starts one timer on the owner; each tick then shows and shrinks
 * them until the real balances stand.
 */
#include "Classes/Game/Popup/Shared/RewardCounters.hpp"

#include "Classes/Game/Common/ChipText.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Manager/SpinnerManager.hpp"

#include <algorithm>

namespace dizazavaz {
namespace {

constexpr auto CountingTimer = "scheduleUpdateTitle";
constexpr stage::Timing Counting{.firstDelay = 1.1f, .interval = 0.05f};
constexpr ChipType ChipStep = 1000;

/// From nine digits on, an amount is abbreviated.
constexpr ChipType LongAmount = 100'000'000;

} // namespace

void RewardCounters::update() const {
    updateChipTitle();
    updateKeyTitle();
}

void RewardCounters::countUp(ChipType chips, int keys) {
    pendingChips_ += chips;
    pendingKeys_ += keys;
    // A second reward during a count joins the pending amounts and the running timer, with no new
    // first delay.
    if (!owner_.isScheduled(CountingTimer)) {
        owner_.schedule(CountingTimer, Counting, [this](float) { scheduleUpdateTitle(); });
    }
}

void RewardCounters::updateChipTitle() const {
    const ChipType shown = PlayerManager::getInstance()->getPlayerData(UserSeat).chip - pendingChips_;
    chipTitle->setText(shown < LongAmount ? std::to_string(shown) : common::titleChipsConfig(shown, true));
}

void RewardCounters::updateKeyTitle() const {
    if (keyTitle != nullptr) {
        keyTitle->setText(std::to_string(SpinnerManager::getInstance()->getKey() - pendingKeys_));
    }
}

// Each tick shows first and subtracts afterwards. For 2500 chips, the title trails the balance by
// 2500, 1500 and 500; the fourth tick finds nothing pending, shows the full balance and stops the
// timer.
void RewardCounters::scheduleUpdateTitle() {
    if (pendingChips_ == 0 && pendingKeys_ == 0) {
        update();
        owner_.unschedule(CountingTimer);
    }
    if (pendingChips_ > 0) {
        updateChipTitle();
        pendingChips_ -= std::min(pendingChips_, ChipStep);
    }
    if (pendingKeys_ > 0) {
        updateKeyTitle();
        --pendingKeys_;
    }
}

} // namespace dizazavaz
