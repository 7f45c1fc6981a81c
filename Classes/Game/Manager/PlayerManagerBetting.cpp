/*
 * Takes the stakes, carries out the seats' bets and settles the pot. A betting method first asks
 * the matching legal test, then pays through `doBet`, and then records the operation, so a refused
 * one leaves the table as it was. `chipBetted` adds up over the hand and decides calls and the
 * settlement, while `chipBetting` holds only the largest single payment of the turn and sizes the
 * raises.
 */
#include "Classes/Game/Manager/LegalOperations.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"

#include <algorithm>
#include <cstdio>

namespace dizazavaz {
namespace {

/// Matches the turn's largest bet, and raises by that part of the pot as it would then be.
ChipType potRaise(const PlayerMetaData& table, ChipType divisor) {
    // With 500 in the pot and a largest bet of 100, half the pot gives 100 + 600 / 2 = 400. The
    // division rounds down.
    return table.chipBetting + (table.chipTotal + table.chipBetting) / divisor;
}

} // namespace

void PlayerManager::prepareForNewGame() {
    table_.newGameReset();
    // Must come before the stakes are taken: a replaced seat starts with new data, which would
    // wipe out a bet already noted. The user's seat is not renewed.
    checkAndRenewPlayer();
    for (unsigned seat = 0; seat < maxPlayerInGame_; ++seat) {
        putIn(seat, table_.chipBet);
        // Takes the stake and not what `putIn` returned, so that the seats' bets add up to
        // `chipTotal`, a rule that a saved hand is checked against.
        table_.seats[seat].chipBetted = table_.chipBet;
    }
    table_.chipTotal = table_.chipBet * maxPlayerInGame_;
    handInPlay_ = isSaveEnabled();
}

void PlayerManager::prepareForNewTurn() {
    // The user alone can come by chips in the middle of a hand, and stays all in nevertheless.
    const bool userIsAllIn = table_.seats[UserSeat].done;
    // Clears `done` for all seats, which is why the user's is kept aside and put back.
    table_.newTurnReset();
    table_.seats[UserSeat].done = userIsAllIn;
}

ChipType PlayerManager::getBigestBet() const {
    const std::span seated(table_.seats.data(), maxPlayerInGame_);
    // With no seats `max_element` returns the end, which must not be dereferenced.
    return seated.empty() ? 0 : std::ranges::max_element(seated, {}, &PlayerData::chipBetted)->chipBetted;
}

std::vector<PokerOperation> PlayerManager::getPlayerOperation(unsigned seat) const {
    return spGetPlayerOperation(seat, table_);
}

bool PlayerManager::doNotPush(unsigned seat) {
    if (!canNotPush(seat, table_)) {
        return false;
    }
    record(seat, PokerOperation::Check);
    return true;
}

bool PlayerManager::doPush(unsigned seat) {
    return canPush(seat, table_) && raise(seat, PokerOperation::RaiseStake, table_.chipBet);
}

bool PlayerManager::doPushDouble(unsigned seat) {
    return canPushDouble(seat, table_) && raise(seat, PokerOperation::RaiseDouble, 2 * table_.chipBetting);
}

bool PlayerManager::doPushHalf(unsigned seat) {
    return canPushHalf(seat, table_) && raise(seat, PokerOperation::RaiseHalf, potRaise(table_, 2));
}

bool PlayerManager::doPushQuarter(unsigned seat) {
    return canPushQuarter(seat, table_) && raise(seat, PokerOperation::RaiseQuarter, potRaise(table_, 4));
}

bool PlayerManager::doPushAll(unsigned seat) {
    return canPushAll(seat, table_) && raise(seat, PokerOperation::RaiseWhole, potRaise(table_, 1));
}

bool PlayerManager::doFollow(unsigned seat) {
    if (!canFollow(seat, table_)) {
        return false;
    }
    // What is owed is measured over the whole hand: with 300 as the highest bet and 100 put in so
    // far, the seat owes 200. If nothing is owed, nothing is paid or recorded, and the call still
    // succeeds.
    if (const ChipType owed = getBigestBet() - table_.seats[seat].chipBetted; owed != 0) {
        doBet(seat, owed);
        record(seat, PokerOperation::Call);
    }
    return true;
}

bool PlayerManager::doDiscard(unsigned seat) {
    table_.seats.at(seat).historyOperation.push_back(codeOf(PokerOperation::Fold));
    if (seat == UserSeat) {
        saveOutcome();
    }
    return true;
}

bool PlayerManager::doBet(unsigned seat, ChipType amount) {
    // Must be read before the payment is added, or the seat's own raise would count as the bet to
    // match and each bet would pass for a call.
    const ChipType toMatch = getBigestBet();
    const ChipType paid = putIn(seat, amount);
    PlayerData& player = table_.seats[seat];
    player.chipLastBet = paid;
    player.chipBetted += paid;
    table_.chipTotal += paid;
    table_.chipBetting = std::max(table_.chipBetting, paid);

    // A short payment is a call too: with 300 to match, a seat that has put in 100 and pays its
    // last 150 stands at 250.
    const bool isCall = player.chipBetted <= toMatch;
    std::puts(isCall ? "this is follow" : "this is push");
    return isCall;
}

void PlayerManager::onGameEnded(unsigned winner) {
    PlayerData& best = table_.seats.at(winner);
    for (PlayerData& player : seats()) {
        if (&player != &best) {
            // A seat loses at most what the winner has bet. If the winner put in 100 and another
            // seat 300, that seat loses 100, gets 200 back, and the pot shrinks by the same 200.
            player.chipLost = std::min(player.chipBetted, best.chipBetted);
            const ChipType unmatched = player.chipBetted - player.chipLost;
            player.chip += unmatched;
            table_.chipTotal -= unmatched;
        }
    }
    best.chip += table_.chipTotal;
    table_.seats[UserSeat].done = false;
    // The winner has to be paid before this, and `handInPlay_` cleared after it, since
    // `saveOutcome` does nothing once the flag is off.
    saveOutcome();
    handInPlay_ = false;
}

ChipType PlayerManager::putIn(unsigned seat, ChipType amount) {
    const ChipType paid = getChipFromPlayer(seat, amount);
    // Asked after the chips are taken, so it catches the payment that empties the seat, be it a
    // bet or the opening stake.
    if (seat == UserSeat && !canPlayerBet(seat)) {
        table_.seats[seat].done = true;
    }
    return paid;
}

/// Always true. Opening the betting with the stake counts as a raise, however little it lifts.
bool PlayerManager::raise(unsigned seat, PokerOperation operation, ChipType amount) {
    // `doBet` has to stand first: behind the `&&` it would be skipped for `RaiseStake`, and the
    // seat would not pay. A raise that ran short of chips and topped nothing is recorded as a
    // call.
    const bool isCall = doBet(seat, amount) && operation != PokerOperation::RaiseStake;
    record(seat, isCall ? PokerOperation::Call : operation);
    return true;
}

void PlayerManager::record(unsigned seat, PokerOperation operation) {
    table_.seats.at(seat).historyOperation.push_back(codeOf(operation));
    table_.prevOperation.push_back(codeOf(operation));
}

} // namespace dizazavaz
