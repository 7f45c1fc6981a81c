#pragma once

#include "platform/stage/base/Object.hpp"
#include "platform/stage/render/GpuHandle.hpp"
#include "platform/stage/render/Image.hpp"

#include <functional>

namespace stage {

/// A picture to draw with. Its pixels are asked for when it is first drawn, and again after the renderer was
/// recreated, so one that is never drawn costs nothing.
class Texture : public Object {
public:
    /// Gives an image of the texture's extent, or nothing, after which the texture shows nothing.
    using Source = std::function<std::optional<Image>()>;

    enum class Filter {
        Mipmapped, ///< For art, which is shown at many sizes.
        Linear,    ///< For what was made at the size at which it is shown, such as text.
    };

    Texture(Extent extent, Source source, Filter filter = Filter::Mipmapped);
    explicit Texture(Image image, Filter filter = Filter::Mipmapped);

    Extent extent() const { return extent_; }
    bool isLoaded() const { return static_cast<bool>(handle_); }

    /// Gives back the memory of the pixels until the texture is next drawn. Not for use while drawing.
    void unload() { handle_ = {}; }

private:
    friend class Renderer;

    /// False when there are no pixels to be had.
    bool load();

    Extent extent_;
    Source source_;
    Filter filter_;
    GpuHandle handle_;
    bool opaque_ = false;
};

} // namespace stage
