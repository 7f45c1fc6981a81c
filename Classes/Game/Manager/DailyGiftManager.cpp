#include "Classes/Game/Manager/DailyGiftManager.hpp"

#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Manager/SpinnerManager.hpp"
#include "platform/stage/base/ParseNumber.hpp"
#include "platform/stage/base/WallClock.hpp"
#include "platform/stage/storage/SettingsStore.hpp"

#include <algorithm>
#include <array>

namespace dizazavaz {
namespace {

using stage::SettingsStore;
using stage::WallClock;
using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_seconds;

constexpr auto IndexKey = "KEY_GIFT_INDEX";
constexpr auto OpenTimeKey = "KEY_GIFT_OPEN_TIME";
constexpr auto ResetTimeKey = "KEY_GIFT_RESET_TIME";

constexpr days OpensAfter{1};
constexpr days ResetsAfter{2};

constexpr ChipType ChipStep = 2000;
constexpr int ChipCycle = 10;
constexpr std::array KeyCycle{1, 0, 2, 0, 3};

/// The stored time, brought back to a claim made now where it lies further ahead: the clock was ahead when it
/// was stored, or has been set back since, and the ladder stays where it is either way. The epoch, where no
/// gift has been claimed, only for a time that cannot be read.
sys_seconds readTime(std::string_view key, days wait) {
    const auto stored = stage::parseNumber<seconds::rep>(SettingsStore::current().getText(key));
    if (!stored) {
        return sys_seconds();
    }
    // In whole seconds, lest the comparisons overflow the clock's finer ticks.
    const sys_seconds latest = floor<seconds>(WallClock::now()) + wait;
    const seconds::rep count = std::clamp<seconds::rep>(*stored, 0, latest.time_since_epoch().count());
    return sys_seconds(seconds(count));
}

/// Stores the time that is `wait` from now, and returns it.
sys_seconds writeTime(std::string_view key, days wait) {
    const sys_seconds time = floor<seconds>(WallClock::now()) + wait;
    SettingsStore::current().setText(key, std::to_string(time.time_since_epoch().count()));
    return time;
}

} // namespace

ChipType DailyGiftManager::getChipAmountByIndex(int index) {
    return ChipStep * static_cast<ChipType>(index % ChipCycle + 1);
}

int DailyGiftManager::getKeyAmountByIndex(int index) {
    return KeyCycle[static_cast<std::size_t>(index) % KeyCycle.size()];
}

void DailyGiftManager::initialize() {
    loadData();
    checkResetGiftByTimeOut();
}

bool DailyGiftManager::isGiftAvailable() const {
    return WallClock::now() >= openTime_;
}

bool DailyGiftManager::isGiftReset() const {
    return WallClock::now() > resetTime_;
}

void DailyGiftManager::claimGift() {
    const SettingsStore::JoinedFlush together;
    openGift();
    nextGift();
}

void DailyGiftManager::loadData() {
    loadTime();
    loadTimeReset();
    loadGiftIndex();
}

void DailyGiftManager::loadTime() {
    openTime_ = readTime(OpenTimeKey, OpensAfter);
}

void DailyGiftManager::loadTimeReset() {
    resetTime_ = readTime(ResetTimeKey, ResetsAfter);
}

void DailyGiftManager::loadGiftIndex() {
    currentGift_ = SettingsStore::current().getIntWithin(IndexKey, 0, GiftCount - 1, 0);
}

void DailyGiftManager::checkResetGiftByTimeOut() {
    if (isGiftReset()) {
        currentGift_ = 0;
        saveGiftIndex();
    }
}

void DailyGiftManager::openGift() const {
    auto* players = PlayerManager::getInstance();
    players->changePlayerChip(UserSeat, getChipAmountByIndex(currentGift_), true);
    players->saveData();
    SpinnerManager::getInstance()->raiseKey(getKeyAmountByIndex(currentGift_));
}

void DailyGiftManager::nextGift() {
    currentGift_ = (currentGift_ + 1) % GiftCount;
    saveData();
}

void DailyGiftManager::saveData() {
    saveTime();
    saveTimeReset();
    saveGiftIndex();
}

void DailyGiftManager::saveTime() {
    openTime_ = writeTime(OpenTimeKey, OpensAfter);
}

void DailyGiftManager::saveTimeReset() {
    resetTime_ = writeTime(ResetTimeKey, ResetsAfter);
}

void DailyGiftManager::saveGiftIndex() const {
    auto& store = SettingsStore::current();
    store.setInt(IndexKey, currentGift_);
    store.flush();
}

} // namespace dizazavaz
