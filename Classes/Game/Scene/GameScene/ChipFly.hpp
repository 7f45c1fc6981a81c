#pragma once

#include "Classes/Game/Manager/TableTypes.hpp"
#include "platform/stage/scene/Node.hpp"

#include <array>

namespace dizazavaz {

/// The pot as a pile of chips around this node's origin, and the chips that fly to it and from it. Positions
/// are in this node's space.
class ChipFly : public stage::Node {
public:
    struct Stack {
        ChipType denomination;
        ChipType count;
    };
    static constexpr std::size_t DenominationCount = 14;
    using Stacks = std::array<Stack, DenominationCount>;

    static ChipFly* create() { return stage::make<ChipFly>(); }

    /// The fewest chips that make the amount: every denomination, the largest first.
    static Stacks calculateChips(ChipType amount);

    /// A bet's flight. With `refreshPile`, the pile is redrawn when the chips have landed.
    void flyChips(stage::Vec2 from, stage::Vec2 to, ChipType amount, bool refreshPile, bool sound);

    /// Shows a pot that was not flown in.
    void preDrawChips(ChipType amount);

    /// The pile goes to the winner.
    void flyEndGame(stage::Vec2 to);

    void prepareForNewGame();

private:
    /// One transparent sprite for each chip, tagged with the index of its denomination.
    List createChips(const Stacks& stacks);
    void refresh(ChipType amount);
    static void clearChips(List& chips);

    List pileChips_;
    ChipType pileTotal_ = 0;
};

} // namespace dizazavaz
