#pragma once

#include "platform/stage/action/Tween.hpp"
#include "platform/stage/base/Geometry.hpp"

/// Moves of a node's normalised position. They add up with whatever else moves it meanwhile.
namespace qo {

class RelativeMoveBy : public stage::Tween {
public:
    using Ptr = std::shared_ptr<RelativeMoveBy>;

    RelativeMoveBy(float seconds, stage::Vec2 delta) : Tween(seconds), delta_(delta) {}
    static Ptr create(float seconds, stage::Vec2 delta) {
        return std::make_shared<RelativeMoveBy>(seconds, delta);
    }

    virtual Ptr clone() const { return create(duration(), delta_); }
    virtual Ptr reverse() const { return create(duration(), -delta_); }

protected:
    void begin(stage::Node& target) override;
    void apply(stage::Node& target, float progress) override;

    stage::Vec2 delta_;

private:
    stage::Vec2 start_;
    stage::Vec2 previous_;
};

class RelativeMoveTo : public RelativeMoveBy {
public:
    RelativeMoveTo(float seconds, stage::Vec2 end) : RelativeMoveBy(seconds, {}), end_(end) {}
    static Ptr create(float seconds, stage::Vec2 end) {
        return std::make_shared<RelativeMoveTo>(seconds, end);
    }

    Ptr clone() const override { return create(duration(), end_); }

    /// There is none: this is reported, and gives null.
    Ptr reverse() const override;

private:
    void begin(stage::Node& target) override;

    stage::Vec2 end_;
};

} // namespace qo
