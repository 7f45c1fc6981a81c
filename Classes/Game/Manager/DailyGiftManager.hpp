#pragma once

#include "Classes/Game/Common/Singleton.hpp"
#include "Classes/Game/Manager/TableTypes.hpp"

#include <chrono>

namespace dizazavaz {

/// The ladder of daily gifts. A gift can be opened a day after the one before it; a launch more than two days
/// after that one starts the ladder again.
class DailyGiftManager : public Singleton<DailyGiftManager> {
public:
    static constexpr int GiftCount = 30;

    static ChipType getChipAmountByIndex(int index);
    static int getKeyAmountByIndex(int index);

    void initialize();

    bool isGiftAvailable() const;
    bool isGiftReset() const;

    /// The next gift to open. Setting it does not save.
    int getCurrentGift() const { return currentGift_; }
    void setCurrentGift(int index) { currentGift_ = index; }

    /// Pays the current gift and steps up the ladder, in one commit.
    void claimGift();

private:
    friend Singleton;

    DailyGiftManager() = default;

    void loadData();
    void loadTime();
    void loadTimeReset();
    void loadGiftIndex();
    void checkResetGiftByTimeOut();
    void openGift() const;
    void nextGift();
    void saveData();
    void saveTime();
    void saveTimeReset();
    void saveGiftIndex() const;

    int currentGift_ = 0;
    std::chrono::sys_seconds openTime_;
    std::chrono::sys_seconds resetTime_;
};

} // namespace dizazavaz
