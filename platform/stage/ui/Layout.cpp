/*
 * Draws a background under the widget's content and, when clipping, cuts off both the drawing and
 * the touches at the widget's rectangle.
 */
#include "platform/stage/ui/Layout.hpp"

#include "platform/stage/render/Renderer.hpp"

namespace stage {

Layout::Layout() {
    setAnchor(anchor::BottomLeft);
}

bool Layout::clipsAway(Vec2 location) const {
    return clipping_ && !contentRect().contains(fromWorld(location));
}

void Layout::drawTree(Renderer& renderer, const DrawState& state) {
    if (background_.a != 0) {
        renderer.fill({state.transform, state.tint * background_}, contentRect());
    }
    if (clipping_) {
        // The clip is the bounds of the transformed rectangle, whereas touches are tested in the
        // layout's own space.
        renderer.clipToRect(state.transform.bounds(contentRect()),
                            [&] { Widget::drawTree(renderer, state); });
    } else {
        Widget::drawTree(renderer, state);
    }
}

} // namespace stage
