/*
 * Resets the table between turns and hands, and makes up computer players. A new player comes from
 * a single random draw, which settles chips, level, portrait and name together.
 */
#include "Classes/Game/Manager/PlayerData.hpp"

#include "rules/core/Random.hpp"

namespace dizazavaz {
namespace {

using engine::poker::AILevel;

/// Short enough for a seat's plate, and fit for any portrait, since the two are drawn apart.
constexpr std::array ComputerNames{"Alex", "Minh", "Robin",  "An",    "Sasha",  "Jules", "Khanh",
                                   "Kim",  "Noor", "Morgan", "Thanh", "Andrea", "Yuki"};

constexpr ChipType LowestSkilledStake = 1000;

AILevel levelAt(ChipType stake, std::uint32_t draw) {
    if (stake < LowestSkilledStake) {
        return AILevel::Newbie;
    }
    return draw % 2 == 1 ? AILevel::Logic : AILevel::Enterprise;
}

} // namespace

// Includes the turn's reset, so `done` is cleared too. Chips, names and the stake stay.
void PlayerMetaData::newGameReset() {
    newTurnReset();
    chipTotal = 0;
    for (PlayerData& seat : seats) {
        seat.chipBetted = 0;
        seat.chipLost = 0;
        seat.historyOperation.clear();
    }
}

void PlayerMetaData::newTurnReset() {
    chipBetting = 0;
    prevOperation.clear();
    for (PlayerData& seat : seats) {
        seat.chipLastBet = 0;
        seat.done = false;
    }
}

PlayerData spRandomPlayerData(ChipType stake) {
    const std::uint32_t draw = engine::core::Random::next();
    PlayerData player;
    // With a stake of 100 and a draw of 1234 this gives 100 * (200 + 434) + 34 = 63434 chips. The
    // last term keeps the amounts from all being multiples of the stake, and a stake of 0 would
    // divide by zero.
    player.chip = stake * (200 + draw % 800) + draw % stake;
    player.type = static_cast<unsigned>(levelAt(stake, draw));
    player.avatar = static_cast<int>(draw % AvatarCount);
    player.name = ComputerNames[draw % ComputerNames.size()];
    return player;
}

} // namespace dizazavaz
