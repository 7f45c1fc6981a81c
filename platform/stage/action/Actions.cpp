/*
 * Builds the ready-made actions from a few private classes. Gradual changes go through `change`,
 * which pairs a function that reads a starting value with one that writes each frame, and `travel`
 * adds bookkeeping that lets several moves share a node. Immediate effects are wrapped in Instant,
 * and the remaining factories combine or redirect other actions. Progress is stored inside the
 * action objects, which is why one object cannot serve two runs at once.
 */
#include "platform/stage/action/Actions.hpp"

#include "platform/stage/action/Composite.hpp"
#include "platform/stage/action/Tween.hpp"
#include "platform/stage/scene/Node.hpp"

namespace stage::act {
namespace {

/// Reads a starting value from the node, and then calls `write(node, start, progress)` in every frame.
template <class Read, class Write>
class Change final : public Tween {
public:
    Change(float seconds, Easing easing, Read read, Write write)
        : Tween(seconds, easing), read_(read), write_(write) {}

private:
    // Runs at every start, so a repeated action sets out from the node's value at that time.
    void begin(Node& target) override { start_ = std::invoke(read_, target); }
    // `start_` is handed over as a modifiable value; `travel` relies on this to carry its Trip
    // from frame to frame.
    void apply(Node& target, float progress) override { write_(target, start_, progress); }

    Read read_;
    Write write_;
    std::invoke_result_t<Read, Node&> start_{};
};

template <class Read, class Write>
ActionPtr change(float seconds, Easing easing, Read read, Write write) {
    return std::make_shared<Change<Read, Write>>(seconds, easing, read, write);
}

struct Trip {
    Vec2 start;  ///< Shifted by whatever else has moved the node meanwhile.
    Vec2 last;   ///< Where this action left the node.
    Vec2 outset; ///< Where the node stood when the action began.
};

/// Moves the node along `path(outset, progress)`, an offset from its start, on top of its other moves.
template <class Path>
ActionPtr travel(float seconds, Easing easing, Path path) {
    return change(
        seconds, easing, [](Node& node) { return Trip{node.position(), node.position(), node.position()}; },
        [path](Node& node, Trip& trip, float progress) {
            // Whatever moved the node since the last frame is added to the start. If this action
            // left x at 130 from a start of 100 and another has since moved it to 135, the start
            // becomes 105, and an offset of 40 then leads to 145.
            trip.start += node.position() - trip.last;
            trip.last = trip.start + path(trip.outset, progress);
            node.setPosition(trip.last);
        });
}

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void start(Node&) override {}

    // Leaves the slice untouched, so the next step of a sequence still has all the time.
    bool advance(Node& target, TimeSlice&) override {
        effect_(target);
        return true;
    }

private:
    std::function<void(Node&)> effect_;
};

class Forever final : public Action {
public:
    explicit Forever(ActionPtr round) : round_(std::move(round)) {}

    void start(Node& target) override { round_->start(target); }

    bool advance(Node& target, TimeSlice& slice) override {
        // Time left by one round goes into the next. With rounds of 0.3 s, a slice of 0.7 s
        // finishes two and puts 0.1 s into the third.
        for (float before = slice.seconds; round_->advance(target, slice); before = slice.seconds) {
            // Restarting comes before the check, so that after a break the round is ready for the
            // next frame.
            round_->start(target);
            // A round that takes no time runs once a frame.
            if (slice.isInterrupted() || slice.seconds == before) {
                break;
            }
        }
        return false;
    }

private:
    ActionPtr round_;
};

class Redirected final : public Action {
public:
    Redirected(Node* target, ActionPtr action) : target_(target), action_(std::move(action)) {}

    void start(Node&) override { action_->start(*target_); }
    // The slice still belongs to the node that runs this action, so stopping or pausing that node
    // interrupts it, whatever state `target_` is in.
    bool advance(Node&, TimeSlice& slice) override { return action_->advance(*target_, slice); }

private:
    Ref<Node> target_;
    ActionPtr action_;
};

} // namespace

ActionPtr moveBy(float seconds, Vec2 offset, Easing easing) {
    return travel(seconds, easing, [offset](Vec2, float progress) { return offset * progress; });
}

ActionPtr moveTo(float seconds, Vec2 position, Easing easing) {
    // The distance is measured from the outset, not the shifted start. From 100 to 300 it stays
    // 200, so a push of 20 by another action ends the move at 320.
    return travel(seconds, easing,
                  [position](Vec2 outset, float progress) { return (position - outset) * progress; });
}

ActionPtr jump(float seconds, float height, Easing easing) {
    // A parabola that is zero at both ends and peaks halfway: a height of 80 gives 60 at progress
    // 0.25, 80 at 0.5 and 0 at 1.
    return travel(seconds, easing,
                  [height](Vec2, float progress) { return Vec2{0, 4 * height * progress * (1 - progress)}; });
}

ActionPtr scaleTo(float seconds, Vec2 scale, Easing easing) {
    return change(seconds, easing, &Node::scale, [scale](Node& node, Vec2 from, float progress) {
        node.setScale({std::lerp(from.x, scale.x, progress), std::lerp(from.y, scale.y, progress)});
    });
}

ActionPtr scaleTo(float seconds, float scale, Easing easing) {
    return scaleTo(seconds, Vec2{scale, scale}, easing);
}

ActionPtr rotateBy(float seconds, float degrees) {
    return change(seconds, {}, &Node::rotation, [degrees](Node& node, float from, float progress) {
        node.setRotation(from + degrees * progress);
    });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return change(seconds, {}, &Node::opacity,
                  [to = static_cast<float>(opacity)](Node& node, float from, float progress) {
                      // Fading is linear, so the value stays between the two opacities and fits
                      // the byte. Halfway from 255 to 0, 127.5 rounds to 128.
                      node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, to, progress))));
                  });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, Opaque);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr delay(float seconds) {
    // A bare Tween changes nothing and only uses up time.
    return std::make_shared<Tween>(seconds);
}

ActionPtr call(std::function<void()> function) {
    return std::make_shared<Instant>([function = std::move(function)](Node&) { function(); });
}

ActionPtr setVisible(bool visible) {
    return std::make_shared<Instant>([visible](Node& node) { node.setVisible(visible); });
}

ActionPtr removeSelf() {
    return std::make_shared<Instant>(&Node::removeFromParent);
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_shared<Sequence>(std::move(steps));
}

ActionPtr together(std::vector<ActionPtr> branches) {
    return std::make_shared<Parallel>(std::move(branches));
}

ActionPtr forever(ActionPtr action) {
    return std::make_shared<Forever>(std::move(action));
}

ActionPtr after(float seconds, ActionPtr action) {
    return sequence({delay(seconds), std::move(action)});
}

ActionPtr after(float seconds, std::function<void()> function) {
    return after(seconds, call(std::move(function)));
}

ActionPtr on(Node* target, ActionPtr action) {
    return std::make_shared<Redirected>(target, std::move(action));
}

} // namespace stage::act
