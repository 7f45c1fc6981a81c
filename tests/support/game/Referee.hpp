#pragma once

#include "Classes/Game/Manager/DailyTaskManager.hpp"
#include "Classes/Game/Manager/PlayerData.hpp"

#include <map>
#include <optional>

namespace support {

/// How often each named thing has happened.
using Tally = std::map<std::string, long>;

/// Keeps books of its own on a running game: every card is in one place, and every chip that moves is a
/// stake, a bet, a pot, a renewed seat or a reward. A breach throws `std::runtime_error`.
class Referee {
public:
    /// Counts what it sees in `seen`.
    explicit Referee(Tally& seen) : seen_(seen) {}

    /// Call between all frames from the first menu on, while no computer player is computing.
    void inspect();

    /// The game has ended, and the next inspection is of another run on the same store. Only a kill may
    /// forget anything, and then no more than the running hand.
    void noteEnd(bool killed);

private:
    using ChipType = dizazavaz::ChipType;

    struct Books {
        static Books read();

        dizazavaz::PlayerMetaData table;
        dizazavaz::PokerGameStatus status;
        bool inTutorial;
        int gift;
        int spins;
        ChipType videoReward;
        std::array<dizazavaz::TaskStruct, dizazavaz::DailyTaskManager::SlotCount> tasks;
    };

    struct ChipRange {
        ChipType least;
        ChipType most;
    };

    void checkChips(const Books& before, const Books& now);
    void checkStakes(const Books& before, const Books& now);
    void checkContinued(const Books& before, const Books& now);
    void checkSettlement(const Books& before, const Books& now);
    void checkBetsAndRewards(const Books& before, const Books& now);
    ChipType rewardBetween(const Books& before, const Books& now);

    Tally& seen_;
    std::optional<Books> last_;
    /// What the user must own when the real chips are next seen, after the tutorial or a restart.
    std::optional<ChipRange> owed_;
    /// The table as it must be if the hand is continued.
    std::optional<dizazavaz::PlayerMetaData> left_;
};

} // namespace support
