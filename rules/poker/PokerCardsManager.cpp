/*
 * Deals the cards of a hand, keeps track of where each one lies and judges which seat is ahead. A
 * game starts with `prepareForNewGame`, after which each `distributeCards` moves cards from the
 * remaining deck to the playing seats. Judging reads the seats' cards and leaves the ranking to
 * the poker comparisons. The seat found strongest is remembered, so whatever starts a deal or a
 * game must clear it.
 */
#include "rules/poker/PokerCardsManager.hpp"

#include "rules/core/Random.hpp"
#include "rules/poker/PrintCards.hpp"

#include <algorithm>
#include <type_traits>

namespace engine::poker {
namespace {

using namespace core::literals;

/// The hands of the user and the opponent, each dealt lowest card first.
using FixedDeal = std::array<CardCollection, 2>;

FixedDeal fixedDeal(int tutorialIndex) {
    // Any index other than 0 and 1 gets the third deal.
    switch (tutorialIndex) {
    case 0: return {"Ks Kc Kd Kh Ah"_cards, "Jc Jd Qs Qc Qd"_cards};
    case 1: return {"7s 8d 9c Tc Jc"_cards, "Jd Jh Qc Qd Kc"_cards};
    default: return {"9s Jd Qc Kd Ah"_cards, "7c 8s 8d Qs Kc"_cards};
    }
}

/// The card that each seat is to get after the given number of deals; no card where none is fixed.
std::array<Card, SeatCount> announceFixedCards(int tutorialIndex, unsigned dealt) {
    // `dealt` is the position in the fixed hand: with two cards already dealt, both seats get
    // their third-lowest card. The seats after these two stay without a fixed card.
    const auto [user, opponent] = fixedDeal(tutorialIndex);
    printCards(user);
    printCards(opponent);
    return {user[dealt], opponent[dealt]};
}

} // namespace

PokerCardsManager* PokerCardsManager::getInstance() {
    static_assert(std::is_trivially_destructible_v<PokerCardsManager>, "a worker may read it during exit");
    // Built on the first call. With no destructor to run at exit, the pointer stays readable to
    // the end of the process.
    static PokerCardsManager instance;
    return &instance;
}

void PokerCardsManager::resetInstance() {
    *getInstance() = PokerCardsManager();
}

void PokerCardsManager::setMaxPlayerInGame(unsigned count) {
    // The loops over seats index the array up to this number unchecked, so it must not exceed the
    // size of the array.
    maxPlayerInGame_ = std::min(count, SeatCount);
}

void PokerCardsManager::prepareForNewGame() {
    metaData_.reset();
    strongestPlayer_.reset();
}

void PokerCardsManager::resetAllCardsByTurn() {
    for (PokerPlayerCards& seat : metaData_.seats) {
        seat.lastCard = "Ah"_card;
    }
}

void PokerCardsManager::distributeCards(bool isOpen) {
    strongestPlayer_.reset();
    // The count is taken from seat 0 before the deal and includes its face-down cards, so it tells
    // how many cards were dealt so far.
    const auto fixed = constCard_ ? announceFixedCards(tutorialIndex_, cardsOf(0, true).getSize())
                                  : std::array<Card, SeatCount>();
    // A reference, so a card removed for one seat is gone for the next.
    CardCollection& deck = metaData_.residualCards;
    // Only a damaged saved hand can run the deck dry.
    for (unsigned index = 0; index < maxPlayerInGame_ && !deck.isEmpty(); ++index) {
        PokerPlayerCards& seat = metaData_.seats[index];
        if (seat.playing) {
            seat.lastCard = fixed[index].isValid() ? fixed[index] : deck[core::Random::below(deck.getSize())];
            deck.remove(seat.lastCard);
            (isOpen ? seat.openCards : seat.closeCards).add(seat.lastCard);
        }
    }
}

void PokerCardsManager::openCard(unsigned seat, Card card) {
    PokerPlayerCards& cards = metaData_.seats.at(seat);
    if (cards.closeCards.contains(card)) {
        cards.closeCards.remove(card);
        cards.openCards.add(card);
    }
}

void PokerCardsManager::setGiveUp(unsigned seat) {
    // The cards stay with the seat; later deals and the search for the strongest player pass over
    // it.
    metaData_.seats.at(seat).playing = false;
}

bool PokerCardsManager::isPlayerPlaying(unsigned seat) const {
    return metaData_.seats.at(seat).playing;
}

unsigned PokerCardsManager::getCountPlayerPlaying() const {
    const auto first = metaData_.seats.begin();
    // Only the seats in the game are counted, because a new game marks all five as playing.
    return static_cast<unsigned>(
        std::count_if(first, first + maxPlayerInGame_, [](const auto& seat) { return seat.playing; }));
}

Comparison PokerCardsManager::compare(unsigned seatA, unsigned seatB) const {
    return compareHand(cardsOf(seatA, true), cardsOf(seatB, true));
}

Comparison PokerCardsManager::compareHand(CardCollection a, CardCollection b) const {
    return compareHandNormal(a, b);
}

PokerType PokerCardsManager::getPokerCardsType(unsigned seat, bool withClose) const {
    CardCollection best;
    return getPokerType(cardsOf(seat, withClose), best);
}

CardCollection PokerCardsManager::getStrongestCards(unsigned seat, bool withClose) const {
    CardCollection best;
    getPokerType(cardsOf(seat, withClose), best);
    return best;
}

unsigned PokerCardsManager::getStrongestPlayer(unsigned turn) {
    // `turn` matters only when nothing is remembered. A later call with another turn returns the
    // same seat until the answer is cleared.
    if (!strongestPlayer_) {
        strongestPlayer_ = findStrongestPlayer(turn);
    }
    return *strongestPlayer_;
}

CardCollection PokerCardsManager::cardsOf(unsigned seat, bool withClose) const {
    return metaData_.seats.at(seat).getCards(withClose);
}

unsigned PokerCardsManager::findStrongestPlayer(unsigned turn) const {
    const auto compareOpen = [&](unsigned a, unsigned b) {
        // The last turn's card lies face down and cannot be joined with the open cards, so the
        // whole open hands are compared instead.
        return turn == LastTurn ? compareHand(cardsOf(a, false), cardsOf(b, false))
                                : compareStrongestPlayer(a, b);
    };
    std::optional<unsigned> best;
    for (unsigned seat = 0; seat < maxPlayerInGame_; ++seat) {
        // Only a clear win replaces the best seat, so the lowest seat number keeps a tie.
        if (isPlayerPlaying(seat) && (!best || compareOpen(*best, seat) == Comparison::RightWins)) {
            best = seat;
        }
    }
    // Seat 0 is the answer when nobody is playing.
    return best.value_or(0);
}

/// Each seat joins its last card with each of its other open cards, lowest first. The two-card hands
/// fight a relay in which the loser steps down (B on a tie), and the last bout decides.
Comparison PokerCardsManager::compareStrongestPlayer(unsigned seatA, unsigned seatB) const {
    const Card lastA = metaData_.seats[seatA].lastCard;
    const Card lastB = metaData_.seats[seatB].lastCard;
    // The last card is taken out so that it is not paired with itself.
    CardCollection restA = cardsOf(seatA, false) - CardCollection{lastA};
    CardCollection restB = cardsOf(seatB, false) - CardCollection{lastB};

    // This stands when either seat has no other open card, and seat A then counts as the stronger.
    Comparison result = Comparison::LeftWins;
    while (!restA.isEmpty() && !restB.isEmpty()) {
        // Say both last cards are the same ace, A also has 8 and Q, and B has 9. The 9 beats the
        // 8, A steps up to the Q, the Q beats the 9 and B runs out, so A wins. Each bout removes
        // one card, which ends the loop.
        result = compareHand({lastA, restA[0]}, {lastB, restB[0]});
        CardCollection& loser = result == Comparison::RightWins ? restA : restB;
        loser = loser.withoutLowest(1);
    }
    return result;
}

} // namespace engine::poker
