/*
 * Settles frame by frame whether drawing goes to the canvas or the window. A straight draw sets
 * canvasBehind_, which the next route call reads: a changed frame that cannot go straight then
 * redraws the canvas whole.
 */
#include "platform/stage/render/FramePresenter.hpp"

#include <utility>

namespace stage {

bool FramePresenter::startsStraight(bool needsStencil) {
    // The exchange comes first, so a first frame that needs a stencil still uses up the one
    // chance.
    if (std::exchange(drewStraight_, true) || needsStencil) {
        return false;
    }
    canvasBehind_ = true;
    return true;
}

bool FramePresenter::showsWhole(const Viewport& viewport) {
    const bool moved = viewport_ && *viewport_ != viewport;
    viewport_ = viewport;
    return std::exchange(viewportMoved_, moved) || moved;
}

FramePresenter::Route FramePresenter::route(bool canvasRedrawn, bool changed, bool windowKeeps,
                                            bool needsStencil, const DrawingPolicy& policy) {
    const bool behind = std::exchange(canvasBehind_, false);
    if (canvasRedrawn) {
        return {.into = Into::CanvasWhole, .windowHadFrame = behind};
    }
    if (changed) {
        windowFrames_ = windowKeeps && !needsStencil ? windowFrames_ + 1 : 0;
    }
    // With framesBeforeStraight at 3, the fourth eligible change in a row goes straight; with the
    // canvas already behind, the first does.
    const bool straight =
        changed && windowFrames_ > 0 && (behind || windowFrames_ > policy.framesBeforeStraight);
    canvasBehind_ = (behind && !changed) || straight;
    const Into into = straight   ? Into::WindowAreas
                      : !changed ? Into::Nothing
                      : behind   ? Into::CanvasWhole
                                 : Into::CanvasAreas;
    return {.into = into, .windowHadFrame = behind};
}

} // namespace stage
