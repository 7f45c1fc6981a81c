/*
 * Decides which operations a seat may choose, from the turn's largest bet, the seat's chips and
 * the betting circles left. `PlayerManager` uses the same tests to guard its betting methods, so
 * they are written to stand alone as well as to fill the list of offers.
 */
#include "Classes/Game/Manager/LegalOperations.hpp"

#include "Classes/Game/Manager/GameManager.hpp"

namespace dizazavaz {

bool pushAvailable() {
    const GameManager& game = *GameManager::getInstance();
    return game.getTurn() == LastTurn || game.getCountCircle() != 1;
}

bool canNotPush(unsigned seat, const PlayerMetaData& table) {
    // Checking is left to the seat that opens the turn's betting, and only until someone has bet.
    return seat == GameManager::getInstance()->getFirstPlayerIdBet() && table.chipBetting == 0;
}

bool canPush(unsigned seat, const PlayerMetaData& table) {
    return table.chipBetting == 0 && table.seats.at(seat).canBet();
}

bool canPushDouble(unsigned /*seat*/, const PlayerMetaData& table) {
    return pushAvailable() && table.chipBetting != 0;
}

bool canPushHalf(unsigned seat, const PlayerMetaData& table) {
    // Asks for some chips, not for enough of them: a seat with 50 may choose a raise of 400, and
    // `doBet` then takes the 50.
    return canPushAll(seat, table);
}

bool canPushQuarter(unsigned seat, const PlayerMetaData& table) {
    return canPushAll(seat, table);
}

bool canPushAll(unsigned seat, const PlayerMetaData& table) {
    return pushAvailable() && table.seats.at(seat).canBet();
}

bool canFollow(unsigned seat, const PlayerMetaData& table) {
    return table.chipBetting != 0 && table.seats.at(seat).canBet();
}

std::vector<PokerOperation> spGetPlayerOperation(unsigned seat, const PlayerMetaData& table) {
    using enum PokerOperation;
    std::vector<PokerOperation> legal;
    const auto offer = [&](PokerOperation operation, auto test) {
        if (test(seat, table)) {
            legal.push_back(operation);
        }
    };
    // `canNotPush` and `canPush` do not ask for the circle themselves, so this condition keeps
    // both out of a turn's last circle.
    if (pushAvailable()) {
        offer(Check, canNotPush);
        offer(RaiseStake, canPush);
        offer(RaiseDouble, canPushDouble);
        offer(RaiseHalf, canPushHalf);
        offer(RaiseQuarter, canPushQuarter);
        offer(RaiseWhole, canPushAll);
    }
    offer(Call, canFollow);
    // Needs no test, so the list is never empty.
    legal.push_back(Fold);
    return legal;
}

} // namespace dizazavaz
