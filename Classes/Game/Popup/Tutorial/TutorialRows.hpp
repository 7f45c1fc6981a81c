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

/// A term of the game and what it means.
class RuleRow : public Row {
protected:
    RuleRow() {
        needText("title");
        needText("description");
    }

    void configTitle(std::string_view title) const { showText("title", title); }
    void configDescription(std::string_view description) const { showText("description", description); }
};

/// One type of hand, with an example in the user's card style.
class TutorialCardsRank : public Creatable<TutorialCardsRank, RuleRow> {
public:
    using Creatable::create;
    static TutorialCardsRank* create(int number, std::string_view title, std::string_view description,
                                     const ExampleHand& example);

private:
    void configNumberTitle(int number) const { showText("number_title", std::to_string(number)); }
    void configCards(const ExampleHand& example);
};

/// One betting operation.
class TutorialRaiseRule : public Creatable<TutorialRaiseRule, RuleRow> {
public:
    using Creatable::create;
    static TutorialRaiseRule* create(std::string_view title, std::string_view description);
};

} // namespace dizazavaz
