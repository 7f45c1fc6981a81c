/*
 * Keeps a node's two lists, its children and its protected parts, and walks them to draw. Adding a
 * node or changing its z-order at most marks the lists unsorted, and the next read or walk sorts
 * them. Adopting sets the parent before any hook runs, while detaching clears it after the exit
 * hook. Drawing goes down from `visit` through `drawTree` and `inDrawOrder` to the children's
 * `visit`, with transform and tint handed along in a `DrawState`.
 */
#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/scene/Node.hpp"

#include <span>

namespace stage {
namespace {

template <class Key, class Projection>
Node* findIn(const Node::List& list, const Key& key, Projection projection) {
    const auto found = std::ranges::find(list, key, projection);
    return found != list.end() ? found->get() : nullptr;
}

/// A sorted list's nodes that lie under their parent, and those over it.
auto splitAtParent(const Node::List& list) {
    // The binary search needs a list sorted by z-order, so callers sort first. Orders -2, -1, 0, 3
    // split into -2, -1 and 0, 3.
    const auto middle =
        std::ranges::partition_point(list, [](const Node* node) { return node->zOrder() < 0; });
    return std::pair(std::span(list.begin(), middle), std::span(middle, list.end()));
}

} // namespace

void Node::setZOrder(int zOrder) {
    if (zOrder == zOrder_) {
        return;
    }
    zOrder_ = zOrder;
    if (parent_ != nullptr) {
        // A fresh arrival number puts the node after siblings that already have the new z-order.
        // Setting the same z-order again returns above and keeps its place.
        arrival_ = parent_->arrivals_++;
        parent_->sorted_ = false;
    }
}

void Node::sortChildren() const {
    if (!std::exchange(sorted_, true)) {
        // Both lists draw arrival numbers from one counter, so no two ranks tie and the unstable
        // sort still gives a fixed order.
        const auto rank = [](const Node* node) { return std::pair(node->zOrder_, node->arrival_); };
        std::ranges::sort(children_, {}, rank);
        std::ranges::sort(protectedChildren_, {}, rank);
    }
}

const Node::List& Node::children() const {
    sortChildren();
    return childHolder_ != nullptr ? childHolder_->children() : children_;
}

const Node::List& Node::protectedChildren() const {
    sortChildren();
    return protectedChildren_;
}

Node::List Node::allChildren() const {
    // This call also sorts `children_`, which is why that list can be read directly below. The
    // result is a copy that holds references, so it stays valid while the tree changes.
    List all = protectedChildren();
    all.insert(all.end(), children_.begin(), children_.end());
    return all;
}

void Node::addChild(Node* child) {
    addChild(child, child != nullptr ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    if (childHolder_ != nullptr) {
        // The child's parent is then the holder and not this node, which is why `removeChild` has
        // to forward as well.
        childHolder_->addChild(child, zOrder);
    } else if (check(child != nullptr && child->parent_ == nullptr)) {
        child->zOrder_ = zOrder;
        adopt(children_, child);
    }
}

void Node::addProtectedChild(Node* child, int zOrder) {
    if (check(child != nullptr && child->parent_ == nullptr)) {
        child->zOrder_ = zOrder;
        adopt(protectedChildren_, child);
    }
}

void Node::adopt(List& list, Node* child) {
    // The newcomer has the latest arrival, so order holds if its z-order is no lower than the last
    // one's: after a 2, another 2 keeps the flag and a 1 clears it.
    sorted_ = sorted_ && (list.empty() || list.back()->zOrder_ <= child->zOrder_);
    list.emplace_back(child);
    child->parent_ = this;
    child->arrival_ = arrivals_++;
    child->onParentResized();
    if (running_) {
        child->onEnter();
    }
}

void Node::removeChild(Node* child) {
    if (childHolder_ != nullptr) {
        childHolder_->removeChild(child);
    } else if (child != nullptr && child->parent_ == this) {
        child->removeFromParent();
    }
}

void Node::removeAllChildren() {
    // Removal erases from the list being read, so the loop walks a copy, whose references also
    // keep the nodes alive. A child that a hook has already removed no longer has this parent and
    // is skipped.
    for (Node* child : List(children())) {
        removeChild(child);
    }
}

void Node::removeFromParent() {
    detach();
    cleanUp();
}

void Node::detach() {
    if (parent_ == nullptr) {
        return;
    }
    // The list may hold the last reference, and both the rest of this function and the `cleanUp`
    // after it still use the node.
    keepForFrame(this);
    // Off the lists first, so that an exit hook that removes this node again finds nothing left to do.
    if (std::erase(parent_->children_, this) + std::erase(parent_->protectedChildren_, this) == 0) {
        return;
    }
    if (running_) {
        onExit();
    }
    // Cleared last, so exit hooks can still reach the parent, and `addChild` refuses the node
    // until they are done.
    parent_ = nullptr;
}

Node* Node::childByTag(int tag) const {
    return findIn(children(), tag, &Node::tag);
}

Node* Node::childByName(std::string_view name) const {
    return findIn(children(), name, &Node::name);
}

Node* Node::descendantByName(std::string_view name) const {
    if (Node* found = childByName(name)) {
        return found;
    }
    // Each branch is searched to its full depth before the next, so a deep match under the first
    // child wins over a shallower one under the second.
    for (const Node* child : children()) {
        if (Node* found = child->descendantByName(name)) {
            return found;
        }
    }
    return nullptr;
}

template <class Self, class Child>
void Node::inDrawOrder(Self self, Child child) {
    // The node's own lists are used here, not `children()`: a holder is itself a part, and its
    // children are walked when its turn comes.
    if (children_.empty() && protectedChildren_.empty()) {
        self();
        return;
    }
    sortChildren();
    const auto [childrenUnder, childrenOver] = splitAtParent(children_);
    const auto [partsUnder, partsOver] = splitAtParent(protectedChildren_);
    const auto each = [&](std::span<const Ref<Node>> nodes, bool isPart) {
        for (Node* node : nodes) {
            child(*node, isPart);
        }
    };
    each(childrenUnder, false);
    each(partsUnder, true);
    self();
    each(partsOver, true);
    each(childrenOver, false);
}

void Node::forEachInDrawOrder(const std::function<void(Node&)>& function) {
    inDrawOrder([&] { function(*this); }, [&](Node& child, bool) { child.forEachInDrawOrder(function); });
}

void Node::visit(Renderer& renderer, const DrawState& parentState) {
    if (!visible_) {
        return;
    }
    const DrawState state{parentState.transform * toParentTransform(), parentState.tint * tint_};
    if (awaitsPictures_) {
        // The same drawing is passed as a callback to be fitted. On false the whole subtree is
        // left out of this frame and the node goes on waiting.
        if (!renderer.fitAhead([&] { drawTree(renderer, state); }, awaitsClearParts_)) {
            return;
        }
        stopWaitingForPictures(); // Drawn from this frame on, and moving from the next.
    }
    drawTree(renderer, state);
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    // What does not cascade is replaced by white or full opacity, so it leaves the child's own
    // tint alone. Parts get the full `state` whatever the flags say.
    const Color color = cascadesColor_ ? state.tint : color::White;
    const DrawState handedDown{state.transform, color.withAlpha(cascadesOpacity_ ? state.tint.a : Opaque)};
    inDrawOrder([&] { draw(renderer, state); },
                [&](Node& child, bool isPart) { child.visit(renderer, isPart ? state : handedDown); });
}

} // namespace stage
