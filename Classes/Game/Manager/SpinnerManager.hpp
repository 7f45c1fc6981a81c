#pragma once

#include "Classes/Game/Common/Singleton.hpp"

namespace dizazavaz {

/// The user's keys, each good for one lucky spin, and the way to the next jackpot spin.
class SpinnerManager : public Singleton<SpinnerManager> {
public:
    /// The ordinary spins that come before each jackpot spin.
    static constexpr int SpinsBeforeJackpot = 5;

    void initialize();

    bool canSpin() const { return key_ > 0; }
    bool canSpinJackpot() const { return totalSpinCompleted_ == SpinsBeforeJackpot; }

    /// Spends a key and moves the cycle on. Like the next two, it saves at once.
    void onSpinCompleted();
    void onFreeKey() { raiseKey(1); }
    void raiseKey(int count);

    int getKey() const { return key_; }

    /// Not saved.
    void setKey(unsigned key) { key_ = static_cast<int>(key); }

    /// Within the current cycle.
    int getTotalSpinCompleted() const { return totalSpinCompleted_; }

    void saveData() const;

private:
    friend Singleton;

    SpinnerManager() = default;

    int key_ = 0;
    int totalSpinCompleted_ = 0;
};

} // namespace dizazavaz
