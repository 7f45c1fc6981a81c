#pragma once

#include "platform/stage/render/Sprite.hpp"

namespace stage {

/// A sprite of which only a share is shown, at first none.
class Progress : public Sprite {
public:
    enum class Shape {
        Radial, ///< Grows clockwise from twelve o'clock.
        Bar,    ///< Grows from the left.
    };

    Progress(SpriteFrame* frame, Shape shape) : Sprite(frame), shape_(shape) {}

    /// Held between 0 and 100.
    void setPercent(float percent);
    float percent() const { return percent_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Shape shape_;
    float percent_ = 0;
};

} // namespace stage
