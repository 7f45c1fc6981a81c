#pragma once

#include "platform/stage/scene/Layer.hpp"

namespace stage {

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    /// The alpha of `fill` becomes the opacity.
    explicit ColorLayer(Color fill = color::Black.withAlpha(0));

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace stage
