/*
 * Checks the cards and chips of a running game by comparing snapshots of its managers. `inspect`
 * reads a `Books`, tests cards and pot on that snapshot alone, and lets `checkChips` choose the
 * rule for what may have moved since `last_`: a hand has started, ended, or neither. Across the
 * tutorial or a restart two snapshots cannot be compared; there `owed_` holds the range for the
 * user's chips and `left_` the table a continued hand must match. `noteEnd` has to come between
 * two runs.
 */
#include "tests/support/game/Referee.hpp"

#include "Classes/Game/Manager/CardController.hpp"
#include "Classes/Game/Manager/DailyGiftManager.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Manager/SpinnerManager.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Prizes.hpp"
#include "rules/poker/PokerCardsManager.hpp"

#include <algorithm>

namespace support {
namespace {

using namespace dizazavaz;
using engine::core::CardCollection;

constexpr ChipType MostStakesOfAComputer = 100'000;

GameManager& game() {
    return *GameManager::getInstance();
}

void require(bool holds, const char* complaint) {
    if (!holds) {
        throw std::runtime_error(complaint);
    }
}

void requireChips(ChipType found, ChipType expected, const char* what) {
    if (found != expected) {
        throw std::runtime_error(std::string(what) + ": " + std::to_string(found) + " chips in place of " +
                                 std::to_string(expected));
    }
}

// Starts from the undealt cards and adds each seat's open and closed ones; an overlap on the way
// means a card lies twice. The union must then be the whole deck, so a lost card shows too, except
// in the tutorial.
void checkCards(bool inTutorial) {
    const auto& dealer = engine::poker::PokerCardsManager::getInstance()->getMetaDataForRead();
    CardCollection placed = dealer.residualCards;
    CardCollection shown;
    for (unsigned seat = 0; seat < game().getMaxPlayerInGame(); ++seat) {
        const auto& hand = dealer.seats[seat];
        for (const CardCollection group : {hand.openCards, hand.closeCards}) {
            require((placed & group).isEmpty(), "A card is in two places");
            placed = placed | group;
        }
        require(hand.getCards(true).getSize() <= cardsAfter(game().getTurn()), "A seat has a card too many");
        for (const CardController* view : game().getCardController(seat)) {
            require(!shown.contains(view->getCard()), "A card is shown twice");
            require(hand.getCards(true).contains(view->getCard()), "A seat shows a card that is not its own");
            shown = shown | CardCollection{view->getCard()};
        }
    }
    require(inTutorial || placed == engine::poker::Deck, "The cards do not make up the deck");
}

void checkPot(const PlayerMetaData& table) {
    ChipType bets = 0;
    for (const PlayerData& seat : table.seats) {
        bets += seat.chipBetted;
    }
    requireChips(table.chipTotal, bets, "The pot");
}

} // namespace

Referee::Books Referee::Books::read() {
    const PlayerManager& players = *PlayerManager::getInstance();
    Books books{.table = players.getMetaDataClone(),
                .status = game().getGameStatus(),
                .inTutorial = !players.isSaveEnabled(),
                .gift = DailyGiftManager::getInstance()->getCurrentGift(),
                .spins = SpinnerManager::getInstance()->getTotalSpinCompleted(),
                .videoReward = players.getChipFreeByAds()};
    for (int slot = 0; TaskStruct & task : books.tasks) {
        task = DailyTaskManager::getInstance()->getTaskByIndex(slot++);
    }
    return books;
}

void Referee::inspect() {
    Books now = Books::read();
    if (isRunning(now.status)) {
        checkCards(now.inTutorial);
    }
    const ChipType chips = now.table.seats[UserSeat].chip;
    if (now.inTutorial) {
        // On the step into the tutorial the real chips are taken from `last_`, since `now` already
        // shows the tutorial's table. The same amount must be back afterwards.
        if (last_ && !last_->inTutorial) {
            const ChipType real = last_->table.seats[UserSeat].chip;
            owed_ = {real, real};
        }
        if (last_ && isRunning(last_->status) && now.status == PokerGameStatus::Over) {
            ++seen_["tutorial hand"];
        }
    } else if (const auto owed = std::exchange(owed_, std::nullopt)) {
        // Clamping leaves an amount within the range as it is, so it passes; one outside is
        // compared with the nearer bound. With 900 to 1,000 owed, 950 passes and 850 is reported
        // in place of 900.
        requireChips(chips, std::clamp(chips, owed->least, owed->most), "After a restart or the tutorial");
    } else if (last_) {
        checkChips(*last_, now);
    }
    if (isRunning(now.status) && !now.inTutorial) {
        checkPot(now.table);
        // Comes after `checkChips`, because `checkContinued` needs the table as the earlier run
        // left it. Set first, a continued hand would be compared with itself.
        left_ = now.table;
    }
    last_ = std::move(now);
}

// After a kill during a hand the store may hold the user's chips with the bet paid or not: 700
// chips and a bet of 300 allow 700 to 1,000. Otherwise the range is one amount. A run that ends in
// the tutorial leaves `owed_` alone, which keeps the real chips noted on the way in.
void Referee::noteEnd(bool killed) {
    if (last_ && !last_->inTutorial) {
        const PlayerData& user = last_->table.seats[UserSeat];
        owed_ = {user.chip, user.chip + (killed && isRunning(last_->status) ? user.chipBetted : 0)};
    }
    if (killed && last_ && isRunning(last_->status)) {
        left_.reset();
    }
    last_.reset();
}

void Referee::checkChips(const Books& before, const Books& now) {
    if (!isRunning(before.status) && isRunning(now.status)) {
        game().getGameMode() == PokerGameMode::Resume ? checkContinued(before, now)
                                                      : checkStakes(before, now);
    } else if (isRunning(before.status) && now.status == PokerGameStatus::Over) {
        checkSettlement(before, now);
    } else {
        checkBetsAndRewards(before, now);
    }
}

void Referee::checkStakes(const Books& before, const Books& now) {
    const ChipType stake = now.table.chipBet;
    for (unsigned seat = 0; seat < SeatCount; ++seat) {
        const ChipType held = before.table.seats[seat].chip;
        requireChips(now.table.seats[seat].chipBetted, stake, "A stake");
        // Such a seat may be given other chips, so only its stake is checked. The others must have
        // paid exactly: 2,000 held at a stake of 500 leaves 1,500.
        if (seat != UserSeat && (held < stake || held > MostStakesOfAComputer * stake)) {
            ++seen_["renewed seat"];
        } else {
            requireChips(now.table.seats[seat].chip + stake, held, "A seat and its stake");
        }
    }
}

void Referee::checkContinued(const Books& before, const Books& now) {
    ++seen_["continued hand"];
    requireChips(now.table.seats[UserSeat].chip, before.table.seats[UserSeat].chip, "The user, continuing");
    // Without `left_`, as after a kill during the hand, just the user's chips are checked. The
    // user is left out of the second comparison, because rewards may have come in since the hand
    // was left.
    for (unsigned seat = 0; left_ && seat < SeatCount; ++seat) {
        requireChips(now.table.seats[seat].chipBetted, left_->seats[seat].chipBetted, "A continued bet");
        if (seat != UserSeat) {
            requireChips(now.table.seats[seat].chip, left_->seats[seat].chip, "A continued seat");
        }
    }
}

void Referee::checkSettlement(const Books& before, const Books& now) {
    ++seen_["hand"];
    const unsigned winner = game().getWinnerCurrentGame();
    require(winner < SeatCount && game().isPlayerPlaying(winner), "The winner is not in the hand");
    if (!game().isGameOver()) {
        ++seen_["showdown"];
        for (unsigned seat = 0; seat < SeatCount; ++seat) {
            require(!game().isPlayerPlaying(seat) || game().getCardController(seat).size() == HandSize,
                    "A seat is short of cards at the showdown");
        }
    }
    // The winner takes from each seat no more than the winner has bet.
    const auto& seats = before.table.seats;
    // The winner's own bet is part of the sum and so comes back. With bets of 300 by the winner
    // and 500 and 200 by two others, the winner receives 300 + 300 + 200 = 800, and the seat that
    // bet 500 gets 200 back.
    ChipType won = 0;
    for (unsigned seat = 0; seat < SeatCount; ++seat) {
        const ChipType lost = std::min(seats[seat].chipBetted, seats[winner].chipBetted);
        won += lost;
        if (seat != winner) {
            requireChips(now.table.seats[seat].chip, seats[seat].chip + seats[seat].chipBetted - lost,
                         "A loser");
        }
    }
    requireChips(now.table.seats[winner].chip, seats[winner].chip + won, "The winner");
}

void Referee::checkBetsAndRewards(const Books& before, const Books& now) {
    for (unsigned seat = 0; seat < SeatCount; ++seat) {
        const PlayerData& was = before.table.seats[seat];
        const PlayerData& is = now.table.seats[seat];
        require(is.chipBetted == was.chipBetted || (is.chipBetted > was.chipBetted && isRunning(now.status)),
                "A bet has been taken back, or made away from a hand");
        // A bet moves chips within the seat's sum: 1,000 and 0 may become 900 and 100. Anything
        // that changes the sum must be a reward, and only the user earns those.
        const ChipType reward = seat == UserSeat ? rewardBetween(before, now) : 0;
        requireChips(is.chip + is.chipBetted, was.chip + was.chipBetted + reward, "A seat and its bets");
    }
}

/// What the user has paid for, by a step of the ladder, a task, a video or a spin.
ChipType Referee::rewardBetween(const Books& before, const Books& now) {
    ChipType reward = 0;
    const auto earn = [&](const char* source, ChipType chips) {
        ++seen_[source];
        reward += chips;
    };
    if (now.gift != before.gift) {
        earn("gift", DailyGiftManager::getChipAmountByIndex(before.gift));
    }
    if (now.videoReward > before.videoReward) {
        earn("video reward", before.videoReward);
    }
    for (std::size_t slot = 0; slot < now.tasks.size(); ++slot) {
        if (const TaskStruct& task = before.tasks[slot]; now.tasks[slot].operation != task.operation) {
            require(task.isComplete(), "A task was claimed before it was done");
            earn("task reward", static_cast<ChipType>(task.reward));
        }
    }
    // Has to come last, as the prize is whatever the other rewards do not explain: with chips up
    // by 700 and a task reward of 200 it is 500. The caller's sum then agrees by itself, so
    // looking the prize up on the strip is the real test.
    if (now.spins != before.spins) {
        const ChipType prize = now.table.seats[UserSeat].chip - before.table.seats[UserSeat].chip - reward;
        require(std::ranges::any_of(prizeList(before.spins == SpinnerManager::SpinsBeforeJackpot),
                                    [&](Prize cell) { return static_cast<ChipType>(cell.value) == prize; }),
                "A spin paid what is not on the strip");
        earn("prize", prize);
    }
    return reward;
}

} // namespace support
