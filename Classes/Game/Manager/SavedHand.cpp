/*
 * Reads a stored hand into a value of its own, apart from the running managers, and tests whether
 * play could go on from it. The tests run in a fixed order and the first that fails gives the
 * flaw. Early ones settle ranges and the stake, so that later ones can use stored numbers as
 * indexes and subtract bets without further checks. Together they compare the hand's state, the
 * cards and the bets with one another.
 */
#include "Classes/Game/Manager/SavedHand.hpp"

#include "Classes/Game/Manager/Stakes.hpp"
#include "Classes/Game/Manager/TableStore.hpp"

#include <algorithm>

namespace dizazavaz {
namespace {

using engine::core::CardCollection;
using engine::poker::PokerPlayerCards;
using std::ranges::all_of;

unsigned cardCount(const PokerPlayerCards& seat) {
    return seat.getCards(true).getSize();
}

/// The user plays in every saved hand, and so holds a card of every deal.
unsigned dealCount(const SavedHand& hand) {
    return cardCount(hand.cards.seats[UserSeat]);
}

bool isInRange(const SavedHand& hand) {
    const auto isSeat = [](unsigned seat) { return seat < SeatCount; };
    // The two winner and bettor fields that may still be open also accept `NoSeat`; the others are
    // used as seat numbers and must name one.
    const auto isSeatOrNone = [](unsigned seat) { return seat < SeatCount || seat == NoSeat; };
    const HandState& state = hand.state;
    return state.turn <= LastTurn && isRunning(state.gameStatus) && state.cardLocalZOrder <= HandSize &&
           isSeat(state.firstPlayerIdDistributeCard) && isSeat(state.firstPlayerIdBet) &&
           isSeat(state.currentPlayerId) && isSeat(state.winnerLastGame) &&
           isSeatOrNone(state.winnerCurrentGame) && isSeatOrNone(state.lastPlayerIdBet);
}

bool userAndWinnerPlay(const SavedHand& hand) {
    const unsigned winner = hand.state.winnerCurrentGame;
    // `NoSeat` is ruled out before the winner serves as an index, and `isInRange` has refused
    // other numbers beyond the seats.
    return hand.cards.seats[UserSeat].playing && (winner == NoSeat || hand.cards.seats[winner].playing);
}

bool isAStake(const SavedHand& hand) {
    for (int index = 0; index < StakeCount; ++index) {
        if (hand.table.chipBet == getChipBetByIndex(index)) {
            return true;
        }
    }
    return false;
}

/// Before its first card a seat's last card is a placeholder from outside the deck; once it holds one, the
/// last card is of the deck, even while it is only a placeholder at the start of a turn.
bool holdsTheDeckOnce(const SavedHand& hand) {
    CardCollection all = hand.cards.residualCards;
    // The union alone would hide a duplicate: a card held by two seats enters `all` once but
    // `count` twice, so the sizes differ. A card that is nowhere leaves the union short of the
    // deck.
    unsigned count = all.getSize();
    for (const PokerPlayerCards& seat : hand.cards.seats) {
        all = all | seat.getCards(true);
        count += seat.openCards.getSize() + seat.closeCards.getSize();
        if (cardCount(seat) != 0 && !engine::poker::Deck.contains(seat.lastCard)) {
            return false;
        }
    }
    return all == engine::poker::Deck && count == all.getSize();
}

/// The user shows a hole card first, and then all the others at once.
bool holeCardsFit(const SavedHand& hand) {
    const unsigned dealt = dealCount(hand);
    const unsigned shown = hand.state.countOpen;
    for (unsigned index = 0; index < SeatCount; ++index) {
        const PokerPlayerCards& seat = hand.cards.seats[index];
        // Seats show their card in seat order: with `countOpen` at 1 only the first seat has an
        // open card, and with `SeatCount` each seat has one. In turn 0 nobody may have folded yet.
        if (!seat.playing || cardCount(seat) != dealt ||
            seat.openCards.getSize() != (index < shown ? 1 : 0)) {
            return false;
        }
    }
    // While no card is shown the deal may still be under way, so fewer cards are accepted. Once
    // one is shown, the deal must be complete.
    return shown == 0 ? dealt <= cardsAfter(0) : dealt == cardsAfter(0) && (shown == 1 || shown == SeatCount);
}

bool laterCardsFit(const SavedHand& hand) {
    const unsigned dealt = dealCount(hand);
    const auto fits = [&](const PokerPlayerCards& seat) {
        const unsigned held = cardCount(seat);
        // A seat still in play holds as many cards as the user. One that has folded stopped
        // receiving them, so it may hold fewer, but not fewer than after turn 1.
        const bool countFits = seat.playing ? held == dealt : held >= cardsAfter(1) && held <= dealt;
        // A full hand hides two cards, the kept hole card and the last one dealt. A smaller hand
        // hides only the kept one.
        return countFits &&
               (held == HandSize ? seat.closeCards.getSize() == 2 && seat.closeCards.contains(seat.lastCard)
                                 : seat.closeCards.getSize() == 1);
    };
    const PokerTurn turn = hand.state.turn;
    // The hand may have been saved before or after the turn's card was dealt, so both counts are
    // right.
    return (dealt == cardsAfter(turn) || dealt == cardsAfter(turn - 1)) && all_of(hand.cards.seats, fits);
}

bool cardsFitTheTurn(const SavedHand& hand) {
    // Turn 0 goes its own way, so `laterCardsFit` can look at the turn before without leaving the
    // range.
    return hand.state.turn == 0 ? holeCardsFit(hand) : laterCardsFit(hand);
}

bool betsMakeThePot(const SavedHand& hand) {
    ChipType rest = hand.table.chipTotal;
    for (const PlayerData& player : hand.table.seats) {
        // Each bet is compared with what remains before it is subtracted, so `rest` cannot fall
        // below zero. Bets of 10, 10, 30, 30 and 30 use up a pot of 110 exactly; a pot of 120
        // would leave 10 and be refused.
        if (player.chipBetted > rest ||
            player.chipBetted < std::max(hand.table.chipBet, player.chipLastBet)) {
            return false;
        }
        rest -= player.chipBetted;
    }
    return rest == 0 && hand.table.chipBetting <= hand.table.chipTotal;
}

/// The turn's top bet is the largest that a seat made in it, and so was paid beyond that seat's stake.
bool topBetWasMade(const SavedHand& hand) {
    const PlayerMetaData& table = hand.table;
    const ChipType top = table.chipBetting;
    bool someBet = false;
    bool someoneCouldPay = false;
    for (const PlayerData& player : table.seats) {
        // `chipLastBet` may be smaller than the top even for the seat that made it, because a
        // later bet in the turn overwrites it. Only a larger one is a contradiction.
        if (player.chipLastBet > top) {
            return false;
        }
        someBet = someBet || player.chipLastBet != 0;
        // With a stake of 10 and a top bet of 40, at least one seat must have put in 50 or more.
        someoneCouldPay = someoneCouldPay || player.chipBetted - table.chipBet >= top;
    }
    return top == 0 || (someBet && someoneCouldPay);
}

bool operationsExist(const SavedHand& hand) {
    // `Fold` has the highest code that is accepted, so an operation added behind it would need
    // this bound moved.
    const auto exists = [](int code) { return code >= 0 && code <= codeOf(PokerOperation::Fold); };
    return all_of(hand.table.prevOperation, exists) && all_of(hand.table.seats, [&](const auto& player) {
               return all_of(player.historyOperation, exists);
           });
}

/// Otherwise the table would wait for ever for a seat that has nothing to answer with.
bool answersCanBeGiven(const SavedHand& hand) {
    const auto canAct = [&](unsigned seat) {
        return hand.cards.seats[seat].playing && hand.table.seats[seat].canBet();
    };
    unsigned playing = 0;
    unsigned able = 0;
    for (unsigned seat = 0; seat < SeatCount; ++seat) {
        playing += hand.cards.seats[seat].playing ? 1 : 0;
        able += canAct(seat) ? 1 : 0;
    }
    const HandState& state = hand.state;
    const unsigned due = state.countPlayerFollow;
    // The seat whose move it is matters only while answers are due and the turn's cards are dealt.
    // Before that, `currentPlayerId` need not name a seat that can act.
    const bool isBetting = due > 0 && state.turn != 0 && dealCount(hand) == cardsAfter(state.turn);
    // The seat that is being answered owes nothing itself, so with four seats playing at most
    // three answers can be due. Each also needs a seat with chips that has not folded.
    return due < playing && due <= able && (!isBetting || canAct(state.currentPlayerId));
}

// Pairs a test with the words that `findFlaw` returns when it fails. The texts are literals, so
// the returned view outlives the hand.
struct Rule {
    bool (*holds)(const SavedHand&);
    std::string_view flaw;
};

/// Each rule may rely on those before it.
constexpr Rule Rules[] = {
    {isInRange, "a seat, the turn or the status is out of range"},
    {isAStake, "no tournament plays for the stake"},
    {userAndWinnerPlay, "the user or the winner has folded"},
    {holdsTheDeckOnce, "a card is missing, there twice or not of the deck"},
    {cardsFitTheTurn, "the cards do not fit the turn"},
    {betsMakeThePot, "the bets do not make the pot"},
    {topBetWasMade, "no seat has made the turn's top bet"},
    {operationsExist, "an operation is unknown"},
    {answersCanBeGiven, "an answer is due that no seat can give"},
};

} // namespace

SavedHand SavedHand::read() {
    SavedHand hand{stored::readHandState(), stored::readCards(SeatCount), {}};
    // The profile fills the user's seat as a whole, so it is read before the bets, in the same
    // order as when the hand is loaded for play.
    hand.table.seats[UserSeat] = stored::readProfile().user;
    stored::readPlayers(hand.table, SeatCount);
    stored::readBets(hand.table, SeatCount);
    return hand;
}

std::optional<std::string_view> SavedHand::findFlaw() const {
    // Stopping at the first failure is required and not just quicker: `userAndWinnerPlay`, for
    // one, would index past the seats with a winner that `isInRange` refuses.
    for (const Rule& rule : Rules) {
        if (!rule.holds(*this)) {
            return rule.flaw;
        }
    }
    return std::nullopt;
}

} // namespace dizazavaz
