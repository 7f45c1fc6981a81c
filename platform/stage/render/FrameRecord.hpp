#pragma once

#include "platform/stage/base/Object.hpp"
#include "platform/stage/render/Image.hpp"
#include "platform/stage/render/LevelChoice.hpp"
#include "platform/stage/render/Material.hpp"
#include "platform/stage/render/Texture.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace stage {

/// The pixels that a picture takes up in a window or a target, from the bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    Extent extent;

    constexpr bool operator==(const Viewport&) const = default;
};

/// Pixels from the bottom left of what is drawn to.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelArea&) const = default;
};

/// A corner of a quadrilateral: where it is in the world, where in its picture, and its premultiplied tint.
struct FrameVertex {
    Vec2 position;
    Vec2 point;
    Color tint;

    bool operator==(const FrameVertex&) const = default;
};

/// Neighbours that share a texture, a material and the state of the clips, in one draw call.
struct FrameBatch {
    Ref<Texture> texture; ///< Null for one that only clears the stencil.
    int textureVersion = 0;
    Ref<Material> material;
    Material::Values uniforms;
    bool translucent = false;
    std::optional<PixelArea> scissor;
    int stencilDepth = 0;
    int stampStep = 0;
    bool clearsStencil = false; ///< Within the scissor, before drawing.
    std::size_t first = 0;      ///< Vertices, four to a quadrilateral.
    std::size_t count = 0;
    /// Every quadrilateral is drawn so large that the driver samples only the largest level of its picture:
    /// it is then told that there is no other, and a software rasteriser no longer chooses a level for each
    /// block of pixels. It draws the same pixels. Set as the frame is settled.
    bool largestLevelOnly = false;

    /// As many as 16-bit indices can reach.
    static constexpr std::size_t MostVertices = 65536;

    /// Whether the same vertices would give the same pixels.
    bool drawsLike(const FrameBatch& other) const {
        return texture == other.texture && textureVersion == other.textureVersion &&
               material == other.material && uniforms == other.uniforms && translucent == other.translucent &&
               scissor == other.scissor && stencilDepth == other.stencilDepth &&
               stampStep == other.stampStep && clearsStencil == other.clearsStencil;
    }

    /// Whether it needs the stencil that the batches before it left.
    bool insideShape() const { return stencilDepth != 0 || stampStep != 0; }

    /// Whether it needs a stencil at all, which the window may lack.
    bool usesStencil() const { return insideShape() || clearsStencil; }

    /// Whether it draws like `other`, and as many vertices.
    bool alike(const FrameBatch& other) const { return drawsLike(other) && count == other.count; }
};

/// All that a frame draws, in order, as the recorder took it down: nothing is sent before it is whole.
struct RecordedFrame {
    Viewport viewport; ///< Where in the window or the target it is drawn.
    Rect view;         ///< What of the world it shows there.
    std::vector<FrameBatch> batches;
    std::vector<FrameVertex> vertices;

    /// Of a quadrilateral.
    static constexpr std::size_t Corners = 4;

    PixelArea whole() const { return {0, 0, viewport.extent.width, viewport.extent.height}; }
};

/// The most texels of a picture of `texels` that one pixel spans, in any direction on the screen, over the
/// quadrilateral at `corners`, whose points are fractions of the picture; `pixelsPerUnit` along each axis of
/// the world. Over both triangles that it is drawn as, corners 0 1 2 and 0 2 3; one of no area spans none.
float mostTexelsPerPixel(std::span<const FrameVertex> corners, Extent texels, Vec2 pixelsPerUnit);

/// The pixels that the quadrilateral at `corners` covers, as `mostTexelsPerPixel` takes them.
float pixelsCovered(std::span<const FrameVertex> corners, Vec2 pixelsPerUnit);

/// Whether the driver samples the largest level alone where a pixel spans `texelsPerPixel` texels, as
/// `mostTexelsPerPixel` measures them, with room for how the driver rounds.
inline bool samplesTheLargestLevel(float texelsPerPixel) {
    constexpr float Room = 0.052f; // Below 1.8 texels.
    return levels::sampled(texelsPerPixel, Room) == 0;
}

} // namespace stage
