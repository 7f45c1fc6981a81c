/*
 * Plays a hand step by step, with the managers' own state deciding what comes next. startHand sets
 * the chips and takes the stakes, playFrame does one step, and playUntil repeats it until a
 * condition holds. The managers live on a store in a temporary folder, which restart() replaces by
 * a copy.
 */
#include "tests/game/manager/HandFixture.hpp"

namespace dizazavaz {

using engine::core::Random;
using engine::poker::PokerCardsManager;

// The store must be open before a test first fetches a manager, which then loads from it.
HandFixture::HandFixture() {
    store_.emplace(dataFolder());
}

HandFixture::~HandFixture() {
    shutDown();
}

void HandFixture::shutDown() {
    // The managers go first, while the store they use is still open.
    releaseSingletons();
    PokerCardsManager::resetInstance();
    store_.reset();
}

void HandFixture::restart() {
    auto remains = std::make_unique<support::TempFolder>();
    // The copy is taken while the old store is open, so it has just what had reached the files.
    // Whatever shutDown() still writes goes to the old folder, which is given up afterwards.
    // References to managers or table data from before are not valid after this.
    std::filesystem::copy(dataFolder(), remains->path());
    shutDown();
    folder_ = std::move(remains);
    store_.emplace(dataFolder());
}

const engine::poker::PokerMetaData& HandFixture::cards() {
    return PokerCardsManager::getInstance()->getMetaDataForRead();
}

PokerOperation HandFixture::anyLegal(unsigned seat) {
    const auto legal = players().getPlayerOperation(seat);
    // The seat must have at least one operation on offer, since the index is drawn below the size
    // of the list.
    return legal[Random::below(static_cast<unsigned>(legal.size()))];
}

PokerOperation HandFixture::stakeOrCall(unsigned /*seat*/) {
    return table().chipBetting == 0 ? PokerOperation::RaiseStake : PokerOperation::Call;
}

void HandFixture::setChips(unsigned seat, ChipType chips) {
    PlayerData player = players().getPlayerData(seat);
    player.chip = chips;
    players().setPlayerData(seat, player);
}

void HandFixture::startHand(const Stacks& stacks) {
    for (unsigned seat = 0; seat < SeatCount; ++seat) {
        setChips(seat, stacks[seat]);
    }
    players().setChipBet(Stake);
    // Takes the stakes and may replace a computer player whose chips are out of range, so chips
    // and stake are set before it.
    game().prepareForNewGame();
    game().setGameStatus(PokerGameStatus::Dealing);
}

HandFixture::Stacks HandFixture::shortStacks() {
    Stacks stacks{};
    for (ChipType& stack : stacks) {
        // One seat in eight gets exactly the stake and has nothing left once it is paid; the
        // others get 10 to 399 chips.
        stack = Stake + (Random::below(8) == 0 ? 0 : Random::below(39 * Stake));
    }
    return stacks;
}

void HandFixture::dealHoleCards() {
    const unsigned seats = game().getMaxPlayerInGame();
    if (!game().isTurnDealt()) {
        game().distributeCard();
    } else if (game().getGameStatus() == PokerGameStatus::Dealing) {
        game().setGameStatus(PokerGameStatus::Playing);
    } else if (game().getCountOpen() == 0) {
        game().openCardByIndex(UserSeat, Random::below(2), false);
        // The open count marks the step: 0 before the user opens a card, 1 after it, and the
        // number of seats once the others have followed.
        game().setCountOpen(1);
    } else if (game().getCountOpen() < seats) {
        for (unsigned seat = 1; seat < seats; ++seat) {
            game().openCardByIndex(seat, 1, true);
        }
        game().setCountOpen(seats);
    } else {
        game().resetAllCardsByTurn();
        game().prepareForNewTurn();
    }
}

void HandFixture::playFrame(const Strategy& strategy) {
    if (game().getTurn() == 0) {
        dealHoleCards();
    } else if (!game().isTurnDealt()) {
        game().distributeCard();
    } else if (!game().isNewTurn()) {
        const unsigned seat = game().getCurrentPlayerId();
        EXPECT_TRUE(game().doOperation(seat, strategy(seat)));
    } else if (!game().isGameOver() && game().getTurn() != LastTurn) {
        game().prepareForNewTurn();
    } else if (game().getWinnerCurrentGame() == NoSeat) {
        // Called for its effect: it settles the winner, and the chips are paid in the next frame,
        // so a save can fall between the two.
        game().getWinner();
    } else {
        game().setGameStatus(PokerGameStatus::Over);
        players().onGameEnded(game().getWinner());
    }
}

void HandFixture::playUntil(const std::function<bool()>& reached, const Strategy& strategy) {
    for (int frame = 0; !reached(); ++frame) {
        // reached() is asked first, so a hand that is over passes when its end was the goal. A
        // failed assertion leaves this function but not the calling test.
        ASSERT_TRUE(frame < 500 && !isOver()) << "the hand never gets there";
        playFrame(strategy);
    }
}

void HandFixture::playToBetting(PokerTurn turn) {
    playUntil([turn] { return game().getTurn() == turn && isBetting(); });
}

ChipType HandFixture::allChips() {
    // After the payment the winner's seat holds the pot while chipTotal keeps its amount, so
    // adding it would count those chips twice.
    ChipType sum = isOver() ? 0 : table().chipTotal;
    for (const PlayerData& player : table().seats) {
        sum += player.chip;
    }
    return sum;
}

} // namespace dizazavaz
