/*
 * Keeps the seats, their chips and the user's profile, and moves them to and from the settings
 * store. Play works on one table; while the tutorial runs, a copy of the real table is set aside,
 * and its presence is what turns off the saving of seats and bets. The user's seat comes from the
 * profile and the other seats from the stored players, so loading a hand needs both, with the bets
 * last.
 */
#include "Classes/Game/Manager/PlayerManager.hpp"

#include "Classes/Game/Manager/TableStore.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "rules/core/Random.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace dizazavaz {
namespace {

using engine::poker::AILevel;

constexpr ChipType FirstFreeChips = 250;
constexpr ChipType FreeChipsStep = 50;
constexpr ChipType TutorialChips = 1'000'000'000;
constexpr ChipType MostStakesOfAComputer = 100'000;
constexpr ChipType MostChipsOfANewbie = 25'000;

AILevel assumedLevel(ChipType chips) {
    // The limit itself still counts as a newbie: 25000 chips give `Newbie`, and from 25001 on a
    // random bit chooses between the other two levels.
    if (chips <= MostChipsOfANewbie) {
        return AILevel::Newbie;
    }
    return engine::core::Random::next48() % 2 == 1 ? AILevel::Logic : AILevel::Enterprise;
}

} // namespace

PlayerManager::PlayerManager() {
    loadData();
    loadAI();
}

void PlayerManager::setMaxPlayerInGame(unsigned count) {
    maxPlayerInGame_ = std::min(count, SeatCount);
}

void PlayerManager::changeAvatar() {
    int& avatar = table_.seats[UserSeat].avatar;
    avatar = (avatar + 1) % AvatarCount;
}

void PlayerManager::addCoin(int count) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits, where two `int` values cannot overflow, and then held within
    // the range of `int`. One coin more than the maximum leaves the maximum.
    coins_ = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{coins_} + count, Limits::min(), Limits::max()));
    saveData();
}

void PlayerManager::giveChipFreeByAds() {
    // Pays the present amount before raising it, so videos in a row pay 250, 300, 350 until
    // `loadData` sets it back to 250.
    changePlayerChip(UserSeat, chipFreeByAds_, true);
    chipFreeByAds_ += FreeChipsStep;
}

void PlayerManager::trueData() {
    table_.chipBet = std::max<ChipType>(table_.chipBet, 1);
}

void PlayerManager::changePlayerChip(unsigned seat, ChipType amount, bool add) {
    if (!add) {
        getChipFromPlayer(seat, amount);
        return;
    }
    table_.seats.at(seat).chip += amount;
    if (realTable_ && seat == UserSeat) {
        // A purchase or a prize is real, also when it arrives during the tutorial.
        realTable_->seats[UserSeat].chip += amount;
    }
}

ChipType PlayerManager::getChipFromPlayer(unsigned seat, ChipType amount) {
    ChipType& held = table_.seats.at(seat).chip;
    // Bounded by what the seat holds, so the subtraction cannot pass zero: 500 asked of a seat
    // with 300 takes 300 and leaves 0.
    const ChipType taken = std::min(amount, held);
    held -= taken;
    return taken;
}

void PlayerManager::randomPlayerData(unsigned seat) {
    setPlayerData(seat, spRandomPlayerData(table_.chipBet));
}

void PlayerManager::checkAndRenewPlayer() {
    // Until this has been set once, `saveAI` writes nothing.
    seatsRenewed_ = true;
    for (unsigned seat = UserSeat + 1; seat < maxPlayerInGame_; ++seat) {
        if (!canPlayGame(seat, table_.chipBet)) {
            randomPlayerData(seat);
        }
        // At a stake of 10 a seat is replaced above 1,000,000 chips. The tutorial is exempt, as
        // its opponent's chips would pass that limit at any small stake.
        if (table_.seats[seat].chip > MostStakesOfAComputer * table_.chipBet && isSaveEnabled()) {
            randomPlayerData(seat);
        }
    }
}

void PlayerManager::startTutorial() {
    // A second start during the tutorial must not copy the table again, or the tutorial's chips
    // would be taken for the real ones. `saveData` runs while the table is still the real one.
    if (!realTable_) {
        saveData();
        realTable_ = table_;
    }
    handInPlay_ = false;
    prepareUserDataForTutorial();
}

void PlayerManager::prepareUserDataForTutorial() {
    table_.seats[UserSeat].chip = TutorialChips;
    table_.seats[UserSeat + 1].chip = TutorialChips;
}

void PlayerManager::endTutorial() {
    if (realTable_) {
        PlayerData& user = realTable_->seats[UserSeat];
        user.name = table_.seats[UserSeat].name;
        user.avatar = table_.seats[UserSeat].avatar;
        // Emptying `realTable_` in the same step makes saving possible again, and lets the
        // `saveData` below take the chips from the restored table.
        table_ = *std::exchange(realTable_, std::nullopt);
        // Drops the bets of any hand that the tutorial interrupted.
        table_.newGameReset();
    }
    // Must precede `loadData`, which overwrites the user's seat with what is stored.
    saveData();
    loadData();
}

void PlayerManager::loadData() {
    Profile profile = stored::readProfile();
    // The level is worked out anew from the chips at each load, whatever the profile held.
    profile.user.type = static_cast<unsigned>(assumedLevel(profile.user.chip));
    table_.seats[UserSeat] = std::move(profile.user);
    coins_ = profile.coins;
    chipFreeByAds_ = FirstFreeChips;
}

void PlayerManager::saveData() const {
    Profile profile{table_.seats[UserSeat], coins_};
    if (realTable_) {
        profile.user.chip = realTable_->seats[UserSeat].chip;
    }
    stored::writeProfile(profile);
    stage::SettingsStore::current().flush();
}

void PlayerManager::loadAI() {
    stored::readPlayers(table_, maxPlayerInGame_);
}

void PlayerManager::saveAI() const {
    if (seatsRenewed_ && isSaveEnabled()) {
        stored::writePlayers(table_, maxPlayerInGame_);
    }
}

void PlayerManager::loadGame() {
    loadAI();
    stored::readBets(table_, maxPlayerInGame_);
    // Comes after the reads, so that a stake of 0 among the loaded values cannot remain.
    trueData();
}

void PlayerManager::saveGame() const {
    if (isSaveEnabled()) {
        stored::writePlayers(table_, maxPlayerInGame_);
        stored::writeBets(table_, maxPlayerInGame_);
    }
}

/// The hand has nothing more in store for the user: an earlier save of it must not be continued.
void PlayerManager::saveOutcome() const {
    if (handInPlay_) {
        // The mark and the seats are written before `saveData`, whose flush then covers them too.
        stored::writeSavedMark(false);
        saveAI();
        saveData();
    }
}

} // namespace dizazavaz
