#pragma once

#include "rules/poker/Comparison.hpp"
#include "rules/poker/PokerMetaData.hpp"

#include <optional>

namespace engine::poker {

/// The table's dealer and judge. It has no lock: nothing may change it while a computer player decides.
/// A seat beyond the table's five throws `std::out_of_range`.
class PokerCardsManager {
public:
    static PokerCardsManager* getInstance();

    /// Makes the instance what it was when the process started. Pointers to it stay valid.
    static void resetInstance();

    const PokerMetaData& getMetaDataForRead() const { return metaData_; }
    PokerMetaData getMetaDataClone() const { return metaData_; }
    void setPokerMetaData(const PokerMetaData& data) { metaData_ = data; }

    void setMaxPlayerInGame(unsigned count);
    void setTutorialIndex(int index) { tutorialIndex_ = index; }
    /// Deals the tutorial's fixed cards in place of random ones.
    void setConstCard(bool fixed) { constCard_ = fixed; }

    void prepareForNewGame();
    /// The dealer keeps nothing from turn to turn but the cards.
    void prepareForNewTurn() {}
    /// Makes the ace of hearts everyone's last card, so that it favours no seat in `getStrongestPlayer`.
    void resetAllCardsByTurn();

    /// One card to every playing seat, in seat order.
    void distributeCards(bool isOpen);
    /// Does nothing unless the seat holds the card face down.
    void openCard(unsigned seat, Card card);
    void setGiveUp(unsigned seat);

    bool isPlayerPlaying(unsigned seat) const;
    unsigned getCountPlayerPlaying() const;

    /// The whole hands of two seats.
    Comparison compare(unsigned seatA, unsigned seatB) const;
    Comparison compareHand(CardCollection a, CardCollection b) const;
    PokerType getPokerCardsType(unsigned seat, bool withClose) const;
    CardCollection getStrongestCards(unsigned seat, bool withClose) const;

    /// The playing seat whose open cards bet first. The answer stands until the next deal or game.
    unsigned getStrongestPlayer(unsigned turn);

private:
    CardCollection cardsOf(unsigned seat, bool withClose) const;
    unsigned findStrongestPlayer(unsigned turn) const;
    Comparison compareStrongestPlayer(unsigned seatA, unsigned seatB) const;

    PokerMetaData metaData_;
    std::optional<unsigned> strongestPlayer_;
    unsigned maxPlayerInGame_ = SeatCount;
    int tutorialIndex_ = 0;
    bool constCard_ = false;
};

} // namespace engine::poker
