/*
 * Fills the rows of the tutorial's rule pages. Each factory reads its layout and sets the texts,
 * and for a type of hand the example cards too, in the callback it passes to the reader.
 */
#include "Classes/Game/Popup/Tutorial/TutorialRows.hpp"

#include "Classes/Game/Common/ImageNames.hpp"
#include "Classes/Game/Common/ReadLayout.hpp"
#include "Classes/Game/Manager/CardController.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace dizazavaz {

TutorialCardsRank* TutorialCardsRank::create(int number, std::string_view title, std::string_view description,
                                             const ExampleHand& example) {
    return readLayout<TutorialCardsRank>("CardsRank.ccbi", [&](TutorialCardsRank& row) {
        row.configNumberTitle(number);
        row.configTitle(title);
        row.configDescription(description);
        row.configCards(example);
    });
}

// The card sprites in the layout must be tagged from 0 upwards, in the order of the example's
// cards.
void TutorialCardsRank::configCards(const ExampleHand& example) {
    int tag = 0;
    for (const std::uint32_t value : example.cards) {
        auto* card = body().child<stage::Sprite>(tag);
        card->showFrame(GameManager::getInstance()->trueName(common::getCardName(engine::core::Card(value))));
        // The tag is raised before the test: with `highlighted` 2, tags 0 and 1 stay bright and
        // tag 2 is the first to be darkened.
        if (++tag > example.highlighted) {
            darkenCard(*card);
        }
    }
}

TutorialRaiseRule* TutorialRaiseRule::create(std::string_view title, std::string_view description) {
    return readLayout<TutorialRaiseRule>("RaiseRule.ccbi", [&](const TutorialRaiseRule& row) {
        row.configTitle(title);
        row.configDescription(description);
    });
}

} // namespace dizazavaz
