/*
 * Pauses or resumes a branch of the scene by one recursive walk, which gets the member function to
 * call as a parameter.
 */
#include "Classes/Game/Common/Pausing.hpp"

namespace dizazavaz::common {
namespace {

void forTree(stage::Node* node, const stage::Node* skip, void (stage::Node::*change)()) {
    // Meeting `skip` ends the descent, so its whole branch keeps its state. A null `skip` matches
    // no node, which is how `pause` and `resume` reach everything.
    if (node == nullptr || node == skip) {
        return;
    }
    for (const stage::Node::List* const list : {&node->children(), &node->protectedChildren()}) {
        for (stage::Node* const child : *list) {
            forTree(child, skip, change);
        }
    }
    (node->*change)();
}

} // namespace

void pause(stage::Node* node) {
    pauseSkip(node, nullptr);
}

void resume(stage::Node* node) {
    resumeSkip(node, nullptr);
}

void pauseSkip(stage::Node* node, const stage::Node* skip) {
    forTree(node, skip, &stage::Node::pause);
}

void resumeSkip(stage::Node* node, const stage::Node* skip) {
    forTree(node, skip, &stage::Node::resume);
}

} // namespace dizazavaz::common
