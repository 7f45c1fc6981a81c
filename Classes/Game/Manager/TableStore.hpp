#pragma once

#include "Classes/Game/Manager/HandState.hpp"
#include "Classes/Game/Manager/PlayerData.hpp"

namespace dizazavaz {

/// What the user owns, whatever the table does: of the seat, only its chips, name and avatar.
struct Profile {
    PlayerData user;
    int coins = 0;
};

/// Each code takes three characters, right-aligned.
void saveVectorOperationBykey(const std::string& key, const std::vector<int>& operations);
std::vector<int> loadVectorOperationByKey(const std::string& key);

/// The table in the settings store. Nothing here flushes. A key that is missing reads as its default, and so
/// does a level or an avatar that does not exist.
namespace stored {

void writeProfile(const Profile& profile);
Profile readProfile();

/// The computer players, and the level of every seat.
void writePlayers(const PlayerMetaData& table, unsigned seatCount);
void readPlayers(PlayerMetaData& table, unsigned seatCount);

/// The stake, the pot and what each seat has done in the hand.
void writeBets(const PlayerMetaData& table, unsigned seatCount);
void readBets(PlayerMetaData& table, unsigned seatCount);

void writeCards(const engine::poker::PokerMetaData& cards, unsigned seatCount);
engine::poker::PokerMetaData readCards(unsigned seatCount);

void writeHandState(const HandState& hand);
HandState readHandState();
/// The values in the order of their keys, with commas between them.
std::string describe(const HandState& hand);

/// Whether the keys above hold a hand that can be continued.
void writeSavedMark(bool saved);
bool readSavedMark();

} // namespace stored
} // namespace dizazavaz
