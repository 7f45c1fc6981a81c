/*
 * Keeps the key count and the position in the jackpot cycle in memory, loaded by initialize and
 * written back together by saveData.
 */
#include "Classes/Game/Manager/SpinnerManager.hpp"

#include "platform/stage/storage/SettingsStore.hpp"

#include <algorithm>
#include <limits>

namespace dizazavaz {
namespace {

constexpr auto KeysKey = "KEY_KEY";
constexpr auto SpinsKey = "KEY_SPIN_COMPLETED";

constexpr int WelcomeKeys = 1;
constexpr int MostKeys = std::numeric_limits<int>::max();

} // namespace

void SpinnerManager::initialize() {
    const auto& store = stage::SettingsStore::current();
    key_ = store.getIntWithin(KeysKey, 0, MostKeys, WelcomeKeys);
    totalSpinCompleted_ = store.getIntWithin(SpinsKey, 0, SpinsBeforeJackpot, 0);
}

void SpinnerManager::onSpinCompleted() {
    // At 5 the spin just finished was the jackpot, so the count returns to 0; at 4 it becomes 5.
    totalSpinCompleted_ = canSpinJackpot() ? 0 : totalSpinCompleted_ + 1;
    key_ = std::max(key_ - 1, 0);
    saveData();
}

void SpinnerManager::raiseKey(int count) {
    // Adding no more than the room left stops the count at MostKeys instead of overflowing.
    key_ += std::min(count, MostKeys - key_);
    saveData();
}

void SpinnerManager::saveData() const {
    auto& store = stage::SettingsStore::current();
    store.setInt(KeysKey, key_);
    store.setInt(SpinsKey, totalSpinCompleted_);
    store.flush();
}

} // namespace dizazavaz
