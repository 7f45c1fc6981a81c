#pragma once

#include "platform/stage/render/DrawingPolicy.hpp"
#include "platform/stage/render/FrameRecord.hpp"

#include <optional>

namespace stage {

/// Chooses how each frame reaches the window: drawn into the canvas, which keeps the picture between frames
/// so that parts of it can be drawn again, and copied from there; or drawn straight into the window.
class FramePresenter {
public:
    /// Where a frame is drawn.
    enum class Into {
        Nothing,     ///< It is as the last one.
        CanvasWhole, ///< All of it into the canvas, which is new, or behind the window.
        CanvasAreas, ///< What changed into the canvas, to be copied into the window.
        WindowAreas, ///< What changed straight into a window that keeps its pixels. The canvas falls behind.
    };

    struct Route {
        Into into = Into::Nothing;
        bool windowHadFrame = false; ///< The window has the last frame, and the canvas did not.
    };

    /// Whether the first frame since the context was made goes straight into the window, whole: sooner by
    /// the making of the canvas and a copy. Not where it needs a stencil, which the window may lack.
    bool startsStraight(bool needsStencil);

    /// For each later frame. `canvasRedrawn`: the canvas is new or the window's picture unknown, and the
    /// frame is drawn whole. A window that keeps its pixels has what changed drawn straight into it while no
    /// stencil is needed, without the canvas and a copy from it; the canvas then falls behind and is drawn
    /// whole again when it is needed, so only after a few such frames in a row.
    Route route(bool canvasRedrawn, bool changed, bool windowKeeps, bool needsStencil,
                const DrawingPolicy& policy);

    /// Whether the frame for `viewport` must be drawn and shown whole, whatever changed: it is the first for
    /// a new viewport in the window, or the one after that. A driver may give the window's buffer its new
    /// size only as it shows the first, cut to the old size. For each frame, before the first is drawn.
    bool showsWhole(const Viewport& viewport);

    /// Whether the window has the last frame, and the canvas does not.
    bool canvasBehind() const { return canvasBehind_; }

    /// As the drawing context goes, and the canvas with it.
    void forget() { *this = {}; }

private:
    bool drewStraight_ = false;
    bool canvasBehind_ = false;
    int windowFrames_ = 0; ///< Changed frames in a row that could be drawn straight into the window.
    std::optional<Viewport> viewport_; ///< Of the last frame.
    bool viewportMoved_ = false;       ///< The last frame was the first for its viewport.
};

} // namespace stage
