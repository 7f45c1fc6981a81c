#pragma once

#include "platform/stage/base/Object.hpp"
#include "platform/stage/render/GpuHandle.hpp"
#include "platform/stage/render/Image.hpp"

#include <functional>
#include <future>

namespace stage {

/// A picture to draw with. Its pixels are asked for when it is first drawn, and again after the renderer was
/// recreated, so one that is never drawn costs nothing.
class Texture : public Object {
public:
    /// Gives an image of the texture's extent, or of a half or a quarter of it for a screen that shows it no
    /// larger, or nothing, after which the texture shows nothing.
    using Source = std::function<std::optional<Image>()>;

    enum class Filter {
        Mipmapped, ///< For art, which is shown at many sizes: mipmaps once a part is drawn smaller than its
                   ///< pixels.
        Linear,    ///< For what was made at the size at which it is shown, such as text.
    };

    Texture(Extent extent, Source source, Filter filter = Filter::Mipmapped);
    explicit Texture(Image image, Filter filter = Filter::Mipmapped);

    Extent extent() const { return extent_; }
    bool isLoaded() const { return static_cast<bool>(handle_); }

    /// For art made at the content scale: it is uploaded at a half or a quarter of its size where the screen
    /// shows it no larger, and so decoded again as the screen grows.
    void shrinkForScreen() { shrinksForScreen_ = true; }

    /// Gives back the memory of the pixels until the texture is next drawn. Not for use while drawing.
    void unload() { handle_ = {}; }

    /// Takes the pixels for its next upload from `image`, which a worker decodes meanwhile; the source still
    /// gives them where that fails.
    void decodeAhead(std::future<std::optional<Image>> image) { ahead_ = std::move(image); }
    bool isDecodingAhead() const { return ahead_.valid(); }
    /// Waits for the worker, if one decodes, and ends its thread. The pixels are kept for the upload.
    void awaitDecoding() const {
        if (ahead_.valid()) {
            ahead_.wait();
        }
    }

private:
    friend class Renderer;

    /// False when there are no pixels to be had.
    bool load();

    /// The extent of the largest level: as uploaded, or, before the upload, as it would be uploaded now.
    Extent texels() const;

    /// Fits the texture to a part that is drawn at `shrink` of its `texels` to a pixel, along the side where
    /// it is shrunk most: with mipmaps where it is drawn smaller, at full size where a shrunk picture is
    /// drawn larger. One that is loaded is loaded again; one that is not yet loaded is only planned so.
    /// Returns whether that changed anything.
    bool fitDrawing(float shrink);

    Extent extent_;
    Source source_;
    std::future<std::optional<Image>> ahead_;
    Filter filter_;
    GpuHandle handle_;
    Extent uploaded_; ///< Of the largest level: smaller than the picture's when it was shrunk for the screen.
    bool wantsMipmaps_ = false;
    bool shrinksForScreen_ = false;
    bool shrunk_ = false;
    int version_ = 0; ///< Counts the uploads, so that a frame can tell whether its pixels are still the same.
    bool opaque_ = false;
};

} // namespace stage
