#pragma once

#include "platform/stage/render/Sprite.hpp"
#include "rules/core/Card.hpp"

#include <memory>

namespace dizazavaz {

/// Lays a shade over a card's sprite, as its child.
void darkenCard(stage::Sprite& card);

/// The view of one card. The table makes and places the sprite; this shows it face up, face down or dimmed.
class CardController {
public:
    static std::unique_ptr<CardController> create() { return std::make_unique<CardController>(); }

    stage::Sprite* getCardSprite() const { return sprite_; }
    void setCardSprite(stage::Sprite* sprite) { sprite_ = sprite; }
    engine::core::Card getCard() const { return card_; }
    void setCard(engine::core::Card card) { card_ = card; }

    /// Where the card lies in its row, kept while it is lifted.
    stage::Vec2 getOldPosition() const { return oldPosition_; }
    void setOldPosition(stage::Vec2 position) { oldPosition_ = position; }

    /// The card's place in its row. The sprite's z-order is one more.
    unsigned getCardLocalZOrder() const { return cardLocalZOrder_; }
    void setCardLocalZOrder(unsigned zOrder) { cardLocalZOrder_ = zOrder; }

    /// Whether the card is known to all.
    bool getOpening() const { return opening_; }
    void setOpening(bool opening) { opening_ = opening; }
    bool getDiming() const { return diming_; }
    void setDiming(bool diming) { diming_ = diming; }

    void runWithAction(stage::ActionPtr action);

    /// Shows the face. With `open` false the card still counts as hidden, as the user's hole card does.
    void openCard(bool open);
    void openCardWithAnimations(bool open);
    void closeCard();

    /// Turning it off removes every child of the sprite.
    void dim(bool on);

    void cbChangeCardsStyle();

private:
    stage::Ref<stage::Sprite> sprite_;
    engine::core::Card card_;
    stage::Vec2 oldPosition_;
    unsigned cardLocalZOrder_ = 0;
    bool opening_ = false;
    bool diming_ = false;
};

} // namespace dizazavaz
