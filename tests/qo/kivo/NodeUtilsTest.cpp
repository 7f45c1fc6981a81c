/*
 * Covers helpers that walk, measure and animate a node tree, with time moved on by hand so that
 * the state halfway through an action can be checked.
 */
#include "qo/kivo/NodeUtils.hpp"

#include "qo/kivo/ActionBuilders.hpp"
#include "qo/kivo/RelativeMove.hpp"
#include "tests/support/stage/GraphFixture.hpp"

namespace qo {
namespace {

using stage::Node;
using stage::Vec2;
using testing::ElementsAre;
using NodeUtils = support::GraphFixture;

TEST_F(NodeUtils, TheTreeIsWalkedChildrenFirstAndMeasuredToADepth) {
    Node* parent = addTo(scene);
    parent->setContentSize({10, 10});
    Node* child = addTo(parent);
    child->setPosition({20, 0});
    child->setScale(2);
    addTo(child)->setContentSize({5, 15});

    std::vector<Node*> visited;
    doRecursively(*parent, [&](Node& node) { visited.push_back(&node); });
    EXPECT_THAT(visited, ElementsAre(testing::_, child, parent));
    EXPECT_EQ(getCascadeContentSize(*parent, 0).size, (stage::Size{10, 10}));
    // The grandchild of 5 by 15, scaled by 2, covers 10 by 30 from x = 20, so the union with the
    // parent reaches 30 by 30. Depth 0 measures the parent alone.
    EXPECT_EQ(getCascadeContentSize(*parent, 2).size, (stage::Size{30, 30}));

    EXPECT_TRUE(isActuallyVisible(child));
    parent->setVisible(false);
    // A hidden ancestor, a null pointer and a node outside the scene all count as not visible.
    EXPECT_FALSE(isActuallyVisible(child) || isActuallyVisible(nullptr) ||
                 isActuallyVisible(stage::make<Node>()));
}

TEST_F(NodeUtils, BuildersRunWhatWasAddedAndAnEmptyOneEndsAtOnce) {
    // The note runs at once beside the delay, but the pair ends after the full second, which holds
    // "last" back.
    const auto spawn = Spawn::create()->delay(1)->with(note("beside"));
    scene->runAction(
        Sequence::create()->then(Sequence::create())->then(note("first"))->then(spawn)->then(note("last")));

    step(0.5f);
    EXPECT_THAT(events, ElementsAre("first", "beside"));
    step(0.5f);
    EXPECT_THAT(events, ElementsAre("first", "beside", "last"));
}

TEST_F(NodeUtils, RelativeMovesAddUpInFractionsOfTheParent) {
    Node* node = addTo(scene);
    node->setPosition({120, 80});
    node->runAction(RelativeMoveTo::create(1, {0.75f, 0.25f})->clone());
    // The node starts at (0.25, 0.25) of a parent of 480 by 320. After half a second the first
    // move has added 0.25 to x and the reversed one 0.5 to y: (0.5, 0.75), or (240, 240). Neither
    // may overwrite the other's share.
    node->runAction(RelativeMoveBy::create(0.5f, {0, -0.5f})->reverse());

    step(0.5f);
    EXPECT_EQ(node->position(), (Vec2{240, 240}));
    step(0.5f);
    EXPECT_EQ(node->normalizedPosition(), (Vec2{0.75f, 0.75f}));
}

} // namespace
} // namespace qo
