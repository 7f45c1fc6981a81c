/*
 * Steps through one list of running actions each frame. Stopping clears a record's node and takes
 * it off that node's own list, while sweep removes cleared records later, so a callback can stop
 * an action that the loop still refers to.
 */
#include "platform/stage/action/ActionRunner.hpp"

#include "platform/stage/scene/Node.hpp"

namespace stage {

bool TimeSlice::isInterrupted() const {
    return running.node == nullptr || !running.node->isActive() || running.node->waitsForPictures();
}

ActionRunner::~ActionRunner() {
    // Repeats because destroying an action can add new ones.
    while (!running_.empty()) {
        for (const auto& running : running_) {
            stop(*running);
        }
        sweep();
    }
}

void ActionRunner::advance(float seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, because a callback may start further actions.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        // The reference survives growth of the list, which moves only the pointers.
        RunningAction& running = *running_[i];
        TimeSlice slice{seconds, running};
        if (!slice.isInterrupted() && running.action->advance(*running.node, slice)) {
            stop(running);
        }
    }
    sweep();
}

RunningAction* ActionRunner::add(Node& node, ActionPtr action, int tag) {
    return running_
        .emplace_back(std::make_unique<RunningAction>(RunningAction{&node, std::move(action), tag}))
        .get();
}

void ActionRunner::stop(RunningAction& running) {
    // The exchange makes a second stop do nothing.
    if (Node* node = std::exchange(running.node, nullptr)) {
        std::erase(node->actions_, &running);
    }
}

void ActionRunner::sweep() {
    // Destroying an action can start another, so none is destroyed before the list is in order again.
    std::vector<std::unique_ptr<RunningAction>> stopped;
    for (auto& running : running_) {
        if (running->node == nullptr) {
            stopped.push_back(std::move(running));
        }
    }
    // Records moved out above left null pointers behind.
    std::erase(running_, nullptr);
}

} // namespace stage
