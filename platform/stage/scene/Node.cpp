/*
 * Places a node within its parent, passes entering, leaving and cleaning up down the tree, and
 * ties timers, actions, listeners and components to the node's life. Timers are paused or resumed
 * in one place, `syncTimers`, from the node's own state and from any wait for pictures at it or
 * above it, so a change to either has to be followed by that call.
 */
#include "platform/stage/scene/Node.hpp"

#include "platform/stage/action/ActionRunner.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/SceneManager.hpp"

namespace stage {

// Components go first, the last added first, while the node's listeners and actions are still
// there for `onRemove`. Children only lose their parent pointer, as other references may keep them
// alive.
Node::~Node() {
    while (!components_.empty()) {
        removeComponent(components_.back());
    }
    while (!listeners_.empty()) {
        listeners_.back()->remove();
    }
    stopAllActions();
    if (auto* scheduler = Scheduler::currentIfAny(); scheduler != nullptr && usesTimers_) {
        scheduler->cancelAll(this);
    }
    for (Node* child : allChildren()) {
        child->parent_ = nullptr;
    }
}

// A normalized position is worked out at each call, so it follows the parent's size; without a
// parent it is zero.
Vec2 Node::position() const {
    if (!normalized_) {
        return position_;
    }
    return parent_ != nullptr ? parent_->contentSize().at(position_) : Vec2{};
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    normalized_ = false;
}

Vec2 Node::normalizedPosition() const {
    if (normalized_) {
        return position_;
    }
    const Size room = parent_ != nullptr ? parent_->contentSize() : Size{};
    return {room.width != 0 ? position_.x / room.width : 0, room.height != 0 ? position_.y / room.height : 0};
}

void Node::setNormalizedPosition(Vec2 fraction) {
    position_ = fraction;
    normalized_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    for (Node* child : allChildren()) {
        child->onParentResized();
    }
}

// Scales and turns about the anchor. A node of 100x50 anchored at its middle has its pivot at (50,
// 25); placed by its corner at (10, 10) with scale 2, it is put at (60, 35), and its origin moves
// back by (100, 50) to (-40, -15), which leaves the middle at (60, 35).
Transform Node::toParentTransform() const {
    const Vec2 pivot = contentSize().at(anchor_);
    Transform transform =
        Transform::placing(placedByCorner_ ? position() + pivot : position(), rotation_, scale_);
    transform.origin -= transform.applyToOffset(pivot);
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ != nullptr ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::worldPosition() const {
    return parent_ != nullptr ? parent_->toWorld(position()) : position();
}

bool Node::isShown() const {
    return visible_ && (parent_ == nullptr || parent_->isShown());
}

void Node::onEnter() {
    running_ = true;
    resume();
    // A child's hook may add, remove or move its siblings.
    for (Node* child : allChildren()) {
        // Stops entering children once a hook has taken this node out, and skips a child that has
        // moved away or already runs.
        if (running_ && child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

// Cancels no timer or action: `cleanUp` does that.
void Node::onExit() {
    running_ = false;
    syncTimers();
    for (Node* child : allChildren()) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

void Node::cleanUp() {
    stopAllActions();
    if (usesTimers_) {
        Scheduler::current().cancelAll(this);
    }
    for (Node* child : allChildren()) {
        child->cleanUp();
    }
}

void Node::setPaused(bool paused) {
    paused_ = paused;
    syncTimers();
}

void Node::syncTimers() {
    if (usesTimers_) {
        Scheduler::current().setPaused(this, !isActive() || waitsForPictures());
    }
}

void Node::syncTimersBelow() {
    forEachInDrawOrder([](Node& node) { node.syncTimers(); });
}

void Node::showWhenDecoded(ClearParts clear) {
    SceneManager* scenes = SceneManager::currentIfAny();
    if (scenes == nullptr || TextureCache::currentIfAny() == nullptr || awaitsPictures_) {
        return;
    }
    // Set before the timers are synced, since each node below finds the wait by looking up through
    // its ancestors.
    awaitsPictures_ = true;
    awaitsClearParts_ = clear == ClearParts::Decoded;
    scenes->holdUntilDecoded(*this);
    syncTimersBelow();
}

bool Node::waitsForPictures() const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (node->awaitsPictures_) {
            return true;
        }
    }
    return false;
}

void Node::stopWaitingForPictures() {
    // A second call does nothing, and nodes under another waiting ancestor stay paused.
    if (std::exchange(awaitsPictures_, false)) {
        syncTimersBelow();
    }
}

void Node::runAction(ActionPtr action, int tag) {
    if (check(action != nullptr)) {
        // Started first, as the action is then moved to the runner.
        action->start(*this);
        actions_.push_back(ActionRunner::current().add(*this, std::move(action), tag));
    }
}

void Node::stopActions(int tag) {
    // Goes over a copy, because stopping an action takes it out of `actions_`.
    for (RunningAction* running : std::vector(actions_)) {
        if (running->tag == tag) {
            ActionRunner::stop(*running);
        }
    }
}

void Node::stopAllActions() {
    while (!actions_.empty()) {
        ActionRunner::stop(*actions_.back());
    }
}

void Node::schedule(std::string key, Timing timing, Scheduler::Callback callback) {
    Scheduler::current().schedule(this, std::move(key), timing, std::move(callback));
    // Set before `syncTimers`, which ignores a node without timers; a timer added while the node
    // is paused or waiting is thus held too.
    usesTimers_ = true;
    syncTimers();
}

void Node::scheduleOnce(std::string key, float delay, std::function<void()> callback) {
    schedule(std::move(key), Timing::once(delay), [callback = std::move(callback)](float) { callback(); });
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::current().isScheduled(this, key);
}

void Node::unschedule(std::string_view key) {
    Scheduler::current().cancel(this, key);
}

void Node::addListener(InputListener* listener) {
    if (check(listener != nullptr && listener->node_ == nullptr)) {
        listener->node_ = this;
        listeners_.emplace_back(listener);
    }
}

void Node::addComponent(Component* component) {
    // Names are unique within a node, so a lookup by name has one answer.
    if (check(component != nullptr && component->owner_ == nullptr &&
              componentByName(component->name()) == nullptr)) {
        components_.emplace_back(component);
        component->owner_ = this;
        component->onAdd();
    }
}

void Node::removeComponent(Component* component) {
    // Keeps the component alive through `onRemove`, which still sees its owner though the list no
    // longer holds it.
    const Ref<Component> kept(component);
    if (std::erase(components_, kept) != 0) {
        component->onRemove();
        component->owner_ = nullptr;
    }
}

Component* Node::componentByName(std::string_view name) const {
    const auto found = std::ranges::find(components_, name, &Component::name);
    return found != components_.end() ? found->get() : nullptr;
}

} // namespace stage
