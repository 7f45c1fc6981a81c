/*
 * Sequence passes one slice from step to step, while Parallel gives each branch its own copy of
 * the time. Both keep their place between frames, and `start` resets it.
 */
#include "platform/stage/action/Composite.hpp"

#include <algorithm>

namespace stage {

void Sequence::start(Node&) {
    current_ = 0;
    currentStarted_ = false;
}

bool Sequence::advance(Node& target, TimeSlice& slice) {
    for (; current_ < steps_.size(); ++current_, currentStarted_ = false) {
        if (slice.isInterrupted()) {
            // The place is kept, so a paused sequence resumes at this step.
            return false;
        }
        if (!currentStarted_) {
            currentStarted_ = true;
            // Started only when reached, so it sees what earlier steps did to the node.
            steps_[current_]->start(target);
        }
        if (!steps_[current_]->advance(target, slice)) {
            return false;
        }
    }
    return true;
}

void Parallel::start(Node& target) {
    ended_.assign(branches_.size(), false);
    for (const ActionPtr& branch : branches_) {
        branch->start(target);
    }
}

bool Parallel::advance(Node& target, TimeSlice& slice) {
    const float given = slice.seconds;
    for (std::size_t i = 0; i < ended_.size() && !slice.isInterrupted(); ++i) {
        if (!ended_[i]) {
            TimeSlice own{given, slice.running};
            ended_[i] = branches_[i]->advance(target, own);
            // The slowest branch decides what is left: 0.3 s and 0.1 s leave 0.1 s.
            slice.seconds = std::min(slice.seconds, own.seconds);
        }
    }
    return std::ranges::find(ended_, false) == ended_.end();
}

} // namespace stage
