/*
 * Takes the fill's alpha over as the layer's opacity, and draws by filling the content rectangle.
 */
#include "platform/stage/render/ColorLayer.hpp"

#include "platform/stage/render/Renderer.hpp"

namespace stage {

ColorLayer::ColorLayer(Color fill) {
    setColor(fill);
    setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fill(state, contentRect());
}

} // namespace stage
