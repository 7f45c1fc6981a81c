/*
 * Judges poker hands by plain search, as a yardstick for the game's own rules. Small finders look
 * for groups, flushes and runs; `classify` tries them from the strongest type down, and
 * `compareHands` settles equal types by the cards that made them. On top of that, `completions`
 * lists the hands a player may still reach, and `hypothesis` plays two such lists against each
 * other. `withStatistics` ties it together, and has to work out the pool before it can complete
 * any hand.
 */
#include "tests/support/rules/ReferenceRules.hpp"

#include <algorithm>
#include <optional>

namespace support::reference {
namespace {

using engine::core::Card;
using Found = std::optional<CardCollection>;
using enum Comparison;
using enum PokerType;

constexpr unsigned Seven = 5;
constexpr unsigned Ace = 12;

// Takes the lowest suits first and stops at exactly `count` cards, so three kings asked for a pair
// give the two of lowest suit. `count` must be at least 1.
Found ofRank(CardCollection cards, unsigned rank, unsigned count) {
    CardCollection found;
    for (unsigned suit = 0; suit < 4; ++suit) {
        if (cards.contains({rank, suit})) {
            found.add({rank, suit});
            if (--count == 0) {
                return found;
            }
        }
    }
    return {};
}

// Searches upwards, so of two pairs the lower one is found first.
Found sameRank(CardCollection cards, unsigned count) {
    for (unsigned rank = Seven; rank <= Ace; ++rank) {
        if (const Found found = ofRank(cards, rank, count)) {
            return found;
        }
    }
    return {};
}

// Each rank takes four neighbouring bits, one for each suit, so the mask shifted by `suit` picks
// every card of that suit. Higher suits are tried first, and only the top five cards are kept.
Found flush(CardCollection cards) {
    for (unsigned suit = 4; suit-- > 0;) {
        const CardCollection suited = cards & CardCollection(0x1'1111'1111'1111ULL << suit);
        if (suited.getSize() >= 5) {
            return suited.withoutLowest(suited.getSize() - 5);
        }
    }
    return {};
}

// A missing rank empties the run. The ace counts only as the highest card, and the first run of
// five found from below is returned.
Found straight(CardCollection cards) {
    CardCollection run;
    unsigned length = 0;
    for (unsigned rank = Seven; rank <= Ace; ++rank) {
        const Found card = ofRank(cards, rank, 1);
        run = card ? run | *card : CardCollection();
        length = card ? length + 1 : 0;
        if (length == 5) {
            return run;
        }
    }
    return {};
}

Found straightFlush(CardCollection cards) {
    while (const Found suited = flush(cards)) {
        if (const Found run = straight(*suited)) {
            return run;
        }
        // Five suited cards that form no run are taken out, so the next search finds others and
        // the loop comes to an end.
        cards = cards - *suited;
    }
    return {};
}

// The group leaves the cards before the pair is sought, so no card serves in both. A `count` of 3
// seeks a full house and 2 seeks two pairs.
Found groupAndPair(CardCollection cards, unsigned count) {
    const Found group = sameRank(cards, count);
    const Found pair = group ? sameRank(cards - *group, 2) : Found();
    return pair ? *group | *pair : Found();
}

Card fromTop(CardCollection cards, unsigned index) {
    return cards[cards.getSize() - 1 - index];
}

Comparison higher(unsigned a, unsigned b) {
    return a > b ? LeftWins : a < b ? RightWins : Equal;
}

// Compares all ranks before any suit: the king of spades with a nine beats the king of hearts with
// an eight, though hearts are the higher suit. When sizes differ, the lowest cards of the larger
// set are not looked at.
Comparison fromTheTopDown(CardCollection a, CardCollection b) {
    const unsigned count = std::min(a.getSize(), b.getSize());
    for (const auto part : {&Card::getRank, &Card::getSuit}) {
        for (unsigned index = 0; index < count; ++index) {
            const Comparison result = higher((fromTop(a, index).*part)(), (fromTop(b, index).*part)());
            if (result != Equal) {
                return result;
            }
        }
    }
    return Equal;
}

Comparison firstThen(CardCollection firstA, CardCollection firstB, CardCollection a, CardCollection b) {
    const Comparison result = fromTheTopDown(firstA, firstB);
    return result != Equal ? result : fromTheTopDown(a, b);
}

// Each card leaves this call's pool before the recursion, which gets a copy, so later hands cannot
// take it again. `hand` must hold fewer than five cards, as growth past five is never stored.
void complete(Hands& out, CardCollection pool, CardCollection hand) {
    while (!pool.isEmpty()) {
        const Card card = pool[0];
        pool.remove(card);
        const CardCollection grown = hand | CardCollection{card};
        if (grown.getSize() != 5) {
            complete(out, pool, grown);
        } else if (sameRank(grown, 2) || straight(grown) || flush(grown)) {
            // Hands worth only a high card are left out, and so have no weight in `hypothesis`.
            out.push_back(grown);
        }
    }
}

// Closed cards count only for the player's own seat. For any other seat `openOnly` changes
// nothing.
CardCollection knownCards(const PokerDataStatistical& stat, unsigned seat, bool openOnly) {
    const auto& cards = stat.metaData.seats[seat];
    return seat == stat.playerId && !openOnly ? cards.openCards | cards.closeCards : cards.openCards;
}

} // namespace

// The order matters: a full house also holds three of a kind and a pair, so stronger types must be
// tried first. `best` holds just the cards that make the type, without the side cards.
Classified classify(CardCollection cards) {
    if (const Found best = straightFlush(cards)) {
        return {StraightFlush, *best};
    }
    if (const Found best = sameRank(cards, 4)) {
        return {FourOfAKind, *best};
    }
    if (const Found best = groupAndPair(cards, 3)) {
        return {FullHouse, *best};
    }
    if (const Found best = flush(cards)) {
        return {Flush, *best};
    }
    if (const Found best = straight(cards)) {
        return {Straight, *best};
    }
    if (const Found best = sameRank(cards, 3)) {
        return {ThreeOfAKind, *best};
    }
    if (const Found best = groupAndPair(cards, 2)) {
        return {TwoPairs, *best};
    }
    if (const Found best = sameRank(cards, 2)) {
        return {Pair, *best};
    }
    return {HighCard, cards.isEmpty() ? cards : CardCollection{fromTop(cards, 0)}};
}

Comparison compareHands(CardCollection a, CardCollection b) {
    const auto [typeA, bestA] = classify(a);
    const auto [typeB, bestB] = classify(b);
    if (typeA != typeB) {
        // This relies on the values of `PokerType` rising with the strength of the hand.
        return typeA > typeB ? LeftWins : RightWins;
    }
    switch (typeA) {
    case HighCard: return fromTheTopDown(a, b);
    case Pair:
    case TwoPairs:
    // The group decides first, and the whole hands bring in the side cards only when it ties.
    case ThreeOfAKind: return firstThen(bestA, bestB, a, b);
    case Straight:
    case Flush: return fromTheTopDown(bestA, bestB);
    // The three decide before the pair: 99977 beats 888AA, although the ace is the highest card on
    // the table.
    case FullHouse: return firstThen(*sameRank(bestA, 3), *sameRank(bestB, 3), bestA, bestB);
    case FourOfAKind: return higher(bestA[3].getValue(), bestB[3].getValue());
    // The value orders cards by rank and then by suit, so the top card alone settles it.
    case StraightFlush: return higher(bestA[4].getValue(), bestB[4].getValue());
    }
    return Equal;
}

Hands completions(CardCollection pool, CardCollection hand) {
    Hands out;
    complete(out, pool, hand);
    return out;
}

Comparison hypothesis(const Hands& a, const Hands& b) {
    long score = 0;
    for (const CardCollection left : a) {
        for (const CardCollection right : b) {
            // Anything but a win counts against the left. With 2 hands against 3, four wins of six
            // give 4 - 2 = 2 and `LeftWins`, while three wins give 0 and `Equal`. An empty list
            // also gives `Equal`.
            score += compareHands(left, right) == LeftWins ? 1 : -1;
        }
    }
    return score > 0 ? LeftWins : score < 0 ? RightWins : Equal;
}

bool canMakeStraight(const PokerDataStatistical& stat, unsigned seat, bool openOnly) {
    const CardCollection cards = knownCards(stat, seat, openOnly);
    // The size is checked first because the rank test reads the lowest and highest cards. A seven
    // and a queen are 5 ranks apart and cannot share a run of five; a seven and a jack are 4 apart
    // and can.
    if (cards.getSize() < 2 || sameRank(cards, 2) || fromTop(cards, 0).getRank() - cards[0].getRank() >= 5) {
        return false;
    }
    const Hands hands = completions(stat.residualCards, cards);
    return std::any_of(hands.begin(), hands.end(), [](auto hand) { return straight(hand).has_value(); });
}

bool canMakeFlush(const PokerDataStatistical& stat, unsigned seat, bool openOnly) {
    const CardCollection cards = knownCards(stat, seat, openOnly);
    const auto list = cards.getAllCards();
    const auto matchesFirst = [&](Card card) { return card.getSuit() == list[0].getSuit(); };
    // `matchesFirst` reads `list[0]`, so the size check has to come before it.
    if (list.size() < 2 || !std::all_of(list.begin(), list.end(), matchesFirst)) {
        return false;
    }
    const Hands hands = completions(stat.residualCards, cards);
    return std::any_of(hands.begin(), hands.end(), [](auto hand) { return flush(hand).has_value(); });
}

PokerDataStatistical withStatistics(PokerDataStatistical stat) {
    stat.residualCards = engine::poker::Deck;
    for (unsigned seat = 0; seat < stat.metaData.seats.size(); ++seat) {
        stat.residualCards = stat.residualCards - stat.metaData.seats[seat].openCards;
        if (seat != stat.playerId) {
            stat.residualCards = stat.residualCards - stat.metaData.seats[seat].closeCards;
        }
    }
    const CardCollection own = knownCards(stat, stat.playerId, false);
    const CardCollection enemyOpen = knownCards(stat, stat.enemyId, true);
    // The costly pairing of all completions is skipped on turn 3 and for `Newbie`, which get
    // `Equal`.
    stat.hypothesis =
        stat.turn == 3 || stat.level == engine::poker::AILevel::Newbie
            ? Equal
            : hypothesis(completions(stat.residualCards, own), completions(stat.residualCards, enemyOpen));
    // `certaintyOpen` leaves out the player's closed cards and `certainty` counts them. Both see
    // only the enemy's open cards.
    stat.certaintyOpen = compareHands(knownCards(stat, stat.playerId, true), enemyOpen);
    stat.certainty = compareHands(own, enemyOpen);
    return stat;
}

} // namespace support::reference
