#pragma once

#include "Classes/Game/Common/Singleton.hpp"
#include "Classes/Game/Manager/PlayerData.hpp"

#include <optional>
#include <span>

namespace dizazavaz {

/// The seats, their chips and the user's profile. A seat beyond the table's five throws `std::out_of_range`.
class PlayerManager : public Singleton<PlayerManager> {
public:
    const PlayerMetaData* getMetaDataForRead() const { return &table_; }
    PlayerMetaData getMetaDataClone() const { return table_; }
    const PlayerData& getPlayerData(unsigned seat) const { return table_.seats.at(seat); }
    void setPlayerData(unsigned seat, const PlayerData& data) { table_.seats.at(seat) = data; }

    unsigned getMaxPlayerInGame() const { return maxPlayerInGame_; }
    void setMaxPlayerInGame(unsigned count);

    // The profile

    void changeName(const std::string& name) { table_.seats[UserSeat].name = name; }
    void changeAvatar();

    int getCoins() const { return coins_; }
    /// Takes coins when the count is negative. Saves the profile.
    void addCoin(int count);

    /// What the next free-chip video pays. Each one pays more than the last, until the profile is loaded.
    ChipType getChipFreeByAds() const { return chipFreeByAds_; }
    void setChipFreeByAds(ChipType amount) { chipFreeByAds_ = amount; }
    void giveChipFreeByAds();

    // Chips

    void setChipBet(ChipType stake) { table_.chipBet = stake; }
    /// Makes a stake of 0 a stake of 1.
    void trueData();

    /// Gives the chips, or takes as many of them as the seat holds.
    void changePlayerChip(unsigned seat, ChipType amount, bool add);
    /// Takes as many of the chips as the seat holds, and says how many that was.
    ChipType getChipFromPlayer(unsigned seat, ChipType amount);

    bool canPlayGame(unsigned seat, ChipType amount) const { return getPlayerData(seat).chip >= amount; }
    bool canPlayerBet(unsigned seat) const { return getPlayerData(seat).chip != 0; }

    /// The most that any seat has put into the pot.
    ChipType getBigestBet() const;

    // A hand

    void randomPlayerData(unsigned seat);
    /// Replaces the computer players who are too poor or too rich for the stake.
    void checkAndRenewPlayer();

    /// Every seat pays the stake. The pot counts it in full, even from a seat that held less.
    void prepareForNewGame();
    void prepareForNewTurn();

    /// True from the stakes to the settlement of a hand that is not the tutorial's.
    bool isHandInPlay() const { return handInPlay_; }

    std::vector<PokerOperation> getPlayerOperation(unsigned seat) const;

    // Each of these changes nothing and returns false unless the seat may do it. A raise that the seat
    // cannot afford puts it all in.
    bool doNotPush(unsigned seat);
    bool doPush(unsigned seat);
    bool doPushDouble(unsigned seat);
    bool doPushHalf(unsigned seat);
    bool doPushQuarter(unsigned seat);
    bool doPushAll(unsigned seat);
    bool doFollow(unsigned seat);
    bool doDiscard(unsigned seat);

    /// Moves chips to the pot. True when they did not top the largest bet, so that the bet was a call.
    bool doBet(unsigned seat, ChipType amount);

    /// Returns what was bet beyond the winner's bet, pays the winner the rest, and saves the outcome.
    /// The pot keeps its amount, for display.
    void onGameEnded(unsigned winner);

    // The tutorial, which plays with chips of its own and stores nothing of its table

    void startTutorial();
    void prepareUserDataForTutorial();
    /// Brings the real table back. What changed in the profile meanwhile is kept, and saved.
    void endTutorial();
    bool isSaveEnabled() const { return !realTable_.has_value(); }

    // The settings store. Only `saveData` flushes.

    void loadData();
    /// During the tutorial it stores the user's real chips.
    void saveData() const;
    void loadAI();
    void saveAI() const;
    void loadGame();
    void saveGame() const;

private:
    friend Singleton;

    PlayerManager();

    std::span<PlayerData> seats() { return {table_.seats.data(), maxPlayerInGame_}; }

    ChipType putIn(unsigned seat, ChipType amount);
    bool raise(unsigned seat, PokerOperation operation, ChipType amount);
    void record(unsigned seat, PokerOperation operation);
    void saveOutcome() const;

    PlayerMetaData table_;
    /// What `table_` was before the tutorial, while that runs.
    std::optional<PlayerMetaData> realTable_;
    ChipType chipFreeByAds_ = 0;
    int coins_ = 0;
    unsigned maxPlayerInGame_ = SeatCount;
    bool seatsRenewed_ = false;
    bool handInPlay_ = false;
};

} // namespace dizazavaz
