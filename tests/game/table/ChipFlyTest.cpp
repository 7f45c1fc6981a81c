/*
 * Checks how an amount is split into chips, and how the chips of several bets gather in stacks,
 * fly to the winner and are then removed from the pot.
 */
#include "Classes/Game/Scene/GameScene/ChipFly.hpp"

#include "tests/game/table/TableFixture.hpp"

namespace dizazavaz {
namespace {

using stage::Vec2;
using testing::ElementsAre;

TEST(Chips, AnAmountIsMadeOfTheFewestChips) {
    using Counts = std::map<ChipType, ChipType>;
    // For 1234 that is 1000 + 2 x 100 + 3 x 10 + 2 x 2. The largest chip is repeated as often as
    // the amount needs, here 25 times, and the 7 left over is 5 + 2.
    const std::map<ChipType, Counts> cases{
        {0, {}},
        {3, {{2, 1}, {1, 1}}},
        {9, {{5, 1}, {2, 2}}},
        {1234, {{1000, 1}, {100, 2}, {10, 3}, {2, 2}}},
        {2'500'000'000'007, {{100'000'000'000, 25}, {5, 1}, {2, 1}}},
    };
    for (const auto& [amount, expected] : cases) {
        Counts counts;
        for (const auto [denomination, count] : ChipFly::calculateChips(amount)) {
            // A denomination listed with a count of zero is dropped, since the expected maps name
            // only the chips in use.
            if (count != 0) {
                counts[denomination] = count;
            }
        }
        EXPECT_EQ(counts, expected) << amount;
    }
}

using Pile = TableFixture;

TEST_F(Pile, BetsGatherInStacksThatFlyToTheWinner) {
    user.walkAway();
    ChipFly* pot = ChipFly::create();
    scene().addChild(pot);
    speaker().takePlayed();

    // 1200 is 1000 + 2 x 100 and 34 is 3 x 10 + 2 x 2, so eight chips lie in the pot in the end.
    // The bet of 0 adds none.
    pot->flyChips({-100, 0}, {}, 1200, true, true);
    pot->flyChips({-100, 0}, {}, 0, true, true);
    advance(0.5f);
    pot->flyChips({100, 0}, {}, 34, true, true);
    EXPECT_THAT(speaker().takePlayed(), ElementsAre("fly_3.mp3", "fly_4.mp3"));

    advance(2);
    std::vector<Vec2> backToFront;
    for (const stage::Node* chip : pot->children()) {
        EXPECT_EQ(chip->opacity(), stage::Opaque);
        backToFront.push_back(chip->position());
    }
    EXPECT_EQ(
        backToFront,
        (std::vector<Vec2>{
            {-12.5f, 20}, {-12.5f, 21.5f}, {25, 0}, {25, 1.5f}, {25, 3}, {-25, 0}, {-25, 1.5f}, {0, 0}}));

    pot->flyEndGame({200, 100});
    // At 1.9 s the chips have arrived but are still children of the pot; at 2.6 s they are gone.
    advance(1.9f);
    ASSERT_EQ(pot->children().size(), 8u);
    for (const stage::Node* chip : pot->children()) {
        EXPECT_TRUE((stage::Rect{{199.9f, 99.9f}, {9.2f, 9.2f}}.contains(chip->position())));
    }
    advance(0.7f);
    EXPECT_TRUE(pot->children().empty());
}

} // namespace
} // namespace dizazavaz
