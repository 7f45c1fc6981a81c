#pragma once

#include "platform/stage/action/Action.hpp"
#include "platform/stage/base/Current.hpp"

#include <vector>

namespace stage {

struct RunningAction {
    Node* node; ///< Null once the action has ended or been stopped.
    ActionPtr action;
    int tag;
};

/// Advances the actions of all active nodes, in the order in which they were started.
///
/// An action started during `advance` takes its first step in the next one. A stopped action is only marked,
/// and is let go of at the end of `advance`, where whatever its callbacks own can be destroyed safely.
class ActionRunner : public Current<ActionRunner> {
public:
    ActionRunner() = default;
    ~ActionRunner();

    void advance(float seconds);

private:
    friend class Node;

    RunningAction* add(Node& node, ActionPtr action, int tag);
    static void stop(RunningAction& running);
    void sweep();

    std::vector<std::unique_ptr<RunningAction>> running_;
};

} // namespace stage
