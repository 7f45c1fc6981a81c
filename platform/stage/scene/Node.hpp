#pragma once

#include "platform/stage/action/Action.hpp"
#include "platform/stage/base/Color.hpp"
#include "platform/stage/base/Geometry.hpp"
#include "platform/stage/base/Object.hpp"
#include "platform/stage/base/Scheduler.hpp"
#include "platform/stage/input/Listener.hpp"
#include "platform/stage/scene/Component.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class Renderer;
struct RunningAction;

struct DrawState {
    Transform transform; ///< From the node's space to the world's, in points.
    Color tint;          ///< The node's colour and opacity, with what its ancestors hand down.
};

/// An element of the scene graph: a rectangle with children, actions, timers and input listeners.
///
/// A node's own space has its origin at the bottom left of its content rectangle. A node that is removed from
/// its parent lives at least until the frame ends, so any callback may remove the node that it belongs to.
class Node : public Object {
public:
    using List = std::vector<Ref<Node>>;
    static constexpr int NoTag = -1;

    ~Node() override;

    // Identity

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Placement

    /// Where the anchor lies in the parent's space.
    Vec2 position() const;
    void setPosition(Vec2 position);
    void moveBy(Vec2 offset) { setPosition(position() + offset); }

    /// The position as fractions of the parent's size. Once set, it follows that size until `setPosition`.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 fraction);

    /// The point that the node turns and scales about, as fractions of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    /// When set, the position is that of the unscaled bottom left corner, and the anchor is only the pivot.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }

    virtual Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 fromWorld(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    Vec2 worldPosition() const;

    Rect contentRect() const { return {{}, contentSize()}; }

    /// The upright box around the content, in the parent's space.
    Rect boundingBox() const { return toParentTransform().bounds(contentRect()); }

    // Appearance

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// Whether this node and all of its ancestors are visible.
    bool isShown() const;

    /// The colour's alpha is ignored: opacity is set apart.
    Color color() const { return tint_.withAlpha(Opaque); }
    void setColor(Color color) { tint_ = color.withAlpha(tint_.a); }
    std::uint8_t opacity() const { return tint_.a; }
    void setOpacity(std::uint8_t opacity) { tint_.a = opacity; }

    /// Whether the children are tinted, or faded, with this node. Protected children always are.
    bool cascadesColor() const { return cascadesColor_; }
    virtual void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }
    bool cascadesOpacity() const { return cascadesOpacity_; }
    virtual void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }

    // The tree

    Node* parent() const { return parent_; }

    /// Siblings are drawn by rising z-order, then in order of arrival; those below zero lie under the parent.
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// In drawing order. Copy the list before doing anything that may change it.
    const List& children() const;
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);

    /// A removed node's actions and timers, and those below it, are stopped for good.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();

    /// Leaves the parent but keeps actions and timers, which go on when the node is added to a scene again.
    void detach();

    /// The first child with this tag or name, if it is a `T`; else null.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }

    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }

    /// As `child`, at any depth: nearer levels of a branch first.
    template <class T = Node>
    T* descendant(std::string_view name) const {
        return dynamic_cast<T*>(descendantByName(name));
    }

    /// The parts that a node is built from. They are drawn and get input like children, but are not listed,
    /// found or removed with them; `removeFromParent` removes one.
    const List& protectedChildren() const;
    void addProtectedChild(Node* child, int zOrder = 0);

    /// Calls `function` for this node and every node below it, protected or not, in drawing order.
    /// The function must not change the tree.
    void forEachInDrawOrder(const std::function<void(Node&)>& function);

    // Life in a scene

    /// True between `onEnter` and `onExit`.
    bool isRunning() const { return running_; }

    /// Holds this node's actions, timers and listeners, and not its children's. Entering a scene resumes.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    bool isPaused() const { return paused_; }
    bool isActive() const { return running_ && !paused_; }

    /// An override must call its base, which passes the event on to the children.
    virtual void onEnter();
    virtual void onExit();

    /// Stops the actions and timers of this node and of everything below it.
    void cleanUp();

    // Actions

    void runAction(ActionPtr action, int tag = NoTag);
    void stopActions(int tag);
    void stopAllActions();
    bool hasActions() const { return !actions_.empty(); }

    // Timers, which run only while the node is active

    /// Replaces this node's timer of the same key.
    void schedule(std::string key, Timing timing, Scheduler::Callback callback);
    void scheduleOnce(std::string key, float delay, std::function<void()> callback);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);

    // Input, which reaches the topmost active node first, visible or not

    const std::vector<Ref<InputListener>>& listeners() const { return listeners_; }
    void addListener(InputListener* listener);

    // Components

    /// A second component of the same name is refused with an assertion report.
    void addComponent(Component* component);
    void removeComponent(Component* component);

    template <class T = Component>
    T* component(std::string_view name) const {
        return dynamic_cast<T*>(componentByName(name));
    }

    // Drawing

    /// Draws this node and everything below it, if it is visible.
    void visit(Renderer& renderer, const DrawState& parentState);

    /// What a node that waits for its pictures has decoded of what it draws clear: a part that appears as
    /// its entrance goes on, or parts shown later, if at all.
    enum class ClearParts { Skipped, Decoded };

    /// Until the pictures that this node and those below it draw are decoded on the workers, frames do not
    /// draw it, and its actions and timers and theirs wait, so that what it shows starts as it is first seen;
    /// input still reaches it. It waits at most as long as the residency policy says, and not at all where
    /// no pictures are decoded on workers or the frames are not drawn.
    void showWhenDecoded(ClearParts clear = ClearParts::Skipped);
    /// Whether this node or one above it waits so.
    bool waitsForPictures() const;

    /// Whether this node hides what its children have at a point of the world.
    virtual bool clipsAway(Vec2 /*location*/) const { return false; }

protected:
    /// Draws the node's own picture and its children. A clipping node wraps this.
    virtual void drawTree(Renderer& renderer, const DrawState& state);

    /// Draws the node's own picture.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}

    /// Called when the node gets a parent and whenever that parent's content size is set.
    virtual void onParentResized() {}

    /// From now on every operation on children goes to `holder`, a node among this one's protected parts.
    void keepChildrenIn(Node* holder) { childHolder_ = holder; }

private:
    friend class ActionRunner;
    friend class InputListener;
    friend class SceneManager;

    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    Node* descendantByName(std::string_view name) const;
    Component* componentByName(std::string_view name) const;

    void adopt(List& list, Node* child);
    void sortChildren() const;
    List allChildren() const;
    void setPaused(bool paused);
    void syncTimers();
    void syncTimersBelow();
    void stopWaitingForPictures();

    template <class Self, class Child>
    void inDrawOrder(Self self, Child child);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    Color tint_;
    bool normalized_ = false;
    bool placedByCorner_ = false;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool usesTimers_ = false;
    bool awaitsPictures_ = false;
    bool awaitsClearParts_ = false;
    mutable bool sorted_ = true;
    int zOrder_ = 0;
    int tag_ = NoTag;
    std::uint64_t arrival_ = 0;
    std::uint64_t arrivals_ = 0;

    Node* parent_ = nullptr;
    Node* childHolder_ = nullptr;
    mutable List children_;
    mutable List protectedChildren_;
    std::vector<RunningAction*> actions_;
    std::vector<Ref<InputListener>> listeners_;
    std::vector<Ref<Component>> components_;
    std::string name_;
};

} // namespace stage
