/*
 * Walks node trees recursively, to run a function on a whole subtree or to measure one to a given
 * depth.
 */
#include "qo/kivo/NodeUtils.hpp"

namespace qo {

using stage::Node;

void doRecursively(Node& node, const std::function<void(Node&)>& function) {
    // Iterates over a copy, so that the function may change the list of children.
    for (Node* child : Node::List(node.children())) {
        doRecursively(*child, function);
    }
    function(node);
}

void pauseAll(Node& node) {
    doRecursively(node, &Node::pause);
}

void resumeAll(Node& node) {
    doRecursively(node, &Node::resume);
}

stage::Rect getCascadeContentSize(const Node& node, std::size_t depth) {
    stage::Rect box = node.contentRect();
    if (depth > 0) {
        for (const Node* child : node.children()) {
            // A box 100 wide with a child 50 wide whose left edge is at 80 grows to 130.
            box = box.united(child->toParentTransform().bounds(getCascadeContentSize(*child, depth - 1)));
        }
    }
    return box;
}

bool isActuallyVisible(const Node* node) {
    return node != nullptr && node->isRunning() && node->isShown();
}

} // namespace qo
