#pragma once

#include <memory>

namespace stage {

class Node;
struct RunningAction;

/// What an action is given to spend in one frame.
struct TimeSlice {
    float seconds;
    const RunningAction& running;

    /// True once a callback has stopped the running action or paused its node: no further step may be taken.
    bool isInterrupted() const;
};

/// Something that happens to a node over time. It can be run again and again, but on one node at a time.
class Action {
public:
    virtual ~Action() = default;

    virtual void start(Node& target) = 0;

    /// Takes what it needs from the slice and leaves the rest to whatever follows. True when it has ended.
    virtual bool advance(Node& target, TimeSlice& slice) = 0;
};

using ActionPtr = std::shared_ptr<Action>;

} // namespace stage
