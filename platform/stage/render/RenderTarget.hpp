#pragma once

#include "platform/stage/render/GpuHandle.hpp"
#include "platform/stage/render/Image.hpp"

namespace stage {

/// Takes the window's place while it lives: eight bits each of red, green, blue, alpha and stencil, and 24 of
/// depth. Targets do not nest.
class RenderTarget {
public:
    explicit RenderTarget(Extent extent);

    bool isUsable() const { return usable_; }

private:
    GpuHandle colors_;
    GpuHandle depthAndStencil_;
    GpuHandle framebuffer_; ///< Deleting it binds the window again.
    bool usable_ = false;
};

} // namespace stage
