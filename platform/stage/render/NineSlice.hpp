#pragma once

#include "platform/stage/render/Sprite.hpp"

namespace stage {

/// A sprite whose corners keep their size, and whose edges their thickness, when it is stretched.
class NineSlice : public Sprite {
public:
    /// The borders that do not stretch, in points.
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Insets&) const = default;
    };

    using Sprite::Sprite;

    /// Keeps the content size, once there is one.
    void setFrame(SpriteFrame* frame) override;

    /// All zero, the default, cuts the picture into thirds.
    void setInsets(const Insets& insets) { insets_ = insets; }
    const Insets& insets() const { return insets_; }

    /// When not sliced, the picture stretches as a whole.
    void setSliced(bool sliced) { sliced_ = sliced; }
    bool isSliced() const { return sliced_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Insets insets_;
    bool sliced_ = true;
};

} // namespace stage
