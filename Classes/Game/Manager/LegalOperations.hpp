#pragma once

#include "Classes/Game/Manager/PlayerData.hpp"

// What a seat may do now. The turn, its circles and its first bettor come from the `GameManager`.
namespace dizazavaz {

/// False in the last circle of a turn, in which a bet can only be answered. The last turn has no such limit.
bool pushAvailable();

bool canNotPush(unsigned seat, const PlayerMetaData& table);
bool canPush(unsigned seat, const PlayerMetaData& table);
bool canPushDouble(unsigned seat, const PlayerMetaData& table);
bool canPushHalf(unsigned seat, const PlayerMetaData& table);
bool canPushQuarter(unsigned seat, const PlayerMetaData& table);
bool canPushAll(unsigned seat, const PlayerMetaData& table);
bool canFollow(unsigned seat, const PlayerMetaData& table);

/// The operations to offer, in ascending order. Folding is always among them.
std::vector<PokerOperation> spGetPlayerOperation(unsigned seat, const PlayerMetaData& table);

} // namespace dizazavaz
