#pragma once

#include "Classes/Game/Manager/TableTypes.hpp"
#include "Classes/Game/Popup/Shared/Row.hpp"

#include <array>

namespace dizazavaz {

struct ExampleHand {
    /// Card values, those that make the hand's type first.
    std::array<std::uint32_t, HandSize> cards;
    int highlighted;
};

/// One type of hand, with an example in the user's card style.
class TutorialCardsRank : public Creatable<TutorialCardsRank, Row> {
public:
    using Creatable::create;
    static TutorialCardsRank* create(int number, std::string_view title, std::string_view description,
                                     const ExampleHand& example);

private:
    void configCards(const ExampleHand& example);
};

/// One betting operation.
class TutorialRaiseRule : public Creatable<TutorialRaiseRule, Row> {
public:
    using Creatable::create;
    static TutorialRaiseRule* create(std::string_view title, std::string_view description);
};

} // namespace dizazavaz
