#pragma once

#include "platform/stage/action/Action.hpp"

#include <vector>

namespace stage {

/// One action after another. Time that a step leaves over goes to the next, so a chain never drifts.
class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps = {}) : steps_(std::move(steps)) {}

    void append(ActionPtr step) { steps_.push_back(std::move(step)); }

    void start(Node& target) override;
    bool advance(Node& target, TimeSlice& slice) override;

private:
    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

/// Several actions at once. It ends with the last of them.
class Parallel : public Action {
public:
    explicit Parallel(std::vector<ActionPtr> branches = {}) : branches_(std::move(branches)) {}

    void append(ActionPtr branch) { branches_.push_back(std::move(branch)); }

    void start(Node& target) override;
    bool advance(Node& target, TimeSlice& slice) override;

private:
    std::vector<ActionPtr> branches_;
    std::vector<bool> ended_;
};

} // namespace stage
