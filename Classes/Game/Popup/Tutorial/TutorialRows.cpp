#include "Classes/Game/Popup/Tutorial/TutorialRows.hpp"

#include "Classes/Game/Common/ImageNames.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace dizazavaz {
namespace {

constexpr std::uint8_t ShadeOpacity = 80;

void darken(stage::Sprite& card) {
    auto* shade = stage::Sprite::ofFrame("card_black.png");
    shade->setAnchor({0, 0});
    shade->setOpacity(ShadeOpacity);
    card.addChild(shade);
}

} // namespace

TutorialCardsRank* TutorialCardsRank::create(int number, std::string_view title, std::string_view description,
                                             const ExampleHand& example) {
    auto* row = stage::LayoutReader::current().read<TutorialCardsRank>("CardsRank.ccbi");
    row->showText("number_title", std::to_string(number));
    row->showText("title", title);
    row->showText("description", description);
    row->configCards(example);
    return row;
}

void TutorialCardsRank::configCards(const ExampleHand& example) {
    int tag = 0;
    for (const std::uint32_t value : example.cards) {
        auto* card = body().child<stage::Sprite>(tag);
        card->showFrame(GameManager::getInstance()->trueName(common::getCardName(engine::core::Card(value))));
        if (++tag > example.highlighted) {
            darken(*card);
        }
    }
}

TutorialRaiseRule* TutorialRaiseRule::create(std::string_view title, std::string_view description) {
    auto* row = stage::LayoutReader::current().read<TutorialRaiseRule>("RaiseRule.ccbi");
    row->showText("title", title);
    row->showText("description", description);
    return row;
}

} // namespace dizazavaz
