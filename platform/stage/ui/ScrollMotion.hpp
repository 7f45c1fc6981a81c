#pragma once

namespace stage {

/// How a list moves along its one axis: with the finger, on by its own momentum, and back from beyond its
/// ends. Offsets are points, from 0 at the start to the range at the end.
class ScrollMotion {
public:
    float offset() const { return offset_; }

    void setRange(float range);
    float range() const { return range_; }

    /// Whether the list can be pulled beyond its ends.
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// Goes as near to `offset` as the range allows, and stops.
    void jumpTo(float offset);

    /// Whether it runs so fast that a touch is meant to stop it, and not to press what happens to pass by.
    bool isRushing() const;

    void grab();
    void drag(float distance);
    void letGo();

    /// Call every frame, also while it is held: that is how the finger's speed is known.
    void advance(float seconds);

private:
    float overshoot() const;
    void coast(float seconds);
    void springBack(float seconds);

    float range_ = 0;
    float offset_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool bounces_ = false;
    bool held_ = false;
};

} // namespace stage
