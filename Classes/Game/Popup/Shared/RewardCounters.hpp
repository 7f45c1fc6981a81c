#pragma once

#include "Classes/Game/Manager/TableTypes.hpp"
#include "platform/stage/scene/Node.hpp"
#include "platform/stage/text/Textual.hpp"

namespace dizazavaz {

/// A popup's display of the user's chips and keys. A reward is paid at once, but the counters hold it back
/// until its flight has landed, and then count up.
class RewardCounters {
public:
    /// For the popup to bind to its layout's members. There need be no key title.
    stage::Textual* chipTitle = nullptr;
    stage::Textual* keyTitle = nullptr;

    /// The counting runs on the timers of `owner`, of which this object is a member.
    explicit RewardCounters(stage::Node& owner) : owner_(owner) {}

    void update() const;

    /// Counts up a reward that has just been paid.
    void countUp(ChipType chips, int keys = 0);

private:
    void updateChipTitle() const;
    void updateKeyTitle() const;
    void scheduleUpdateTitle();

    stage::Node& owner_;
    ChipType pendingChips_ = 0;
    int pendingKeys_ = 0;
};

} // namespace dizazavaz
