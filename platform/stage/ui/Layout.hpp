#pragma once

#include "platform/stage/ui/Widget.hpp"

namespace stage {

/// A widget to put things on: a rectangle, anchored at its bottom left, that can have a colour and can clip.
class Layout : public Widget {
public:
    Layout();

    /// Transparent at first. The node's colour and opacity apply on top.
    void setBackground(Color color) { background_ = color; }
    Color background() const { return background_; }

    /// Whether what sticks out is neither drawn nor touched.
    void setClipping(bool clipping) { clipping_ = clipping; }
    bool isClipping() const { return clipping_; }

    bool clipsAway(Vec2 location) const override;

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Color background_ = color::White.withAlpha(0);
    bool clipping_ = false;
};

} // namespace stage
