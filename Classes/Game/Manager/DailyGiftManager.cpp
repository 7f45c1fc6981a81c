#include "Classes/Game/Manager/DailyGiftManager.hpp"

#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Manager/SpinnerManager.hpp"
#include "platform/stage/base/ParseNumber.hpp"
#include "platform/stage/base/WallClock.hpp"
#include "platform/stage/storage/SettingsStore.hpp"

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

/// The epoch, unless the key holds a time that the clock can tell and that lies no further ahead than a
/// claim made now would put it. A later one was stored while the clock was wrong, and would lock the ladder.
sys_seconds readTime(std::string_view key, days wait) {
    constexpr auto Latest = floor<seconds>(WallClock::TimePoint::max());
    const auto stored = stage::parseNumber<seconds::rep>(SettingsStore::current().getText(key));
    const sys_seconds time{seconds(stored.value_or(0))};
    // The clock's own range first, lest the comparison with now overflow.
    return time >= sys_seconds() && time <= Latest && time <= WallClock::now() + wait ? time : sys_seconds();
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
