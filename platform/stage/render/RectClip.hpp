#pragma once

#include "platform/stage/scene/Node.hpp"

namespace stage {

/// Shows its children only inside a rectangle of its own space or, when turned, the upright box around it.
class RectClip : public Node {
public:
    void setRegion(const Rect& region) { region_ = region; }
    const Rect& region() const { return region_; }

    void setClipping(bool clipping) { clipping_ = clipping; }
    bool isClipping() const { return clipping_; }

    bool clipsAway(Vec2 location) const override {
        return clipping_ && !region_.contains(fromWorld(location));
    }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Rect region_;
    bool clipping_ = true;
};

} // namespace stage
