#pragma once

#include "platform/stage/render/DrawingPolicy.hpp"
#include "platform/stage/render/FrameRecord.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// What differs between two recorded frames, in the pixels of the frame: no drawing, only arithmetic.
namespace stage::damage {

std::optional<PixelArea> intersection(const PixelArea& a, const PixelArea& b);
PixelArea enclosing(const PixelArea& a, const PixelArea& b);
bool within(const PixelArea& inner, const PixelArea& outer);
std::int64_t pixelsIn(std::span<const PixelArea> areas);

/// The pixels that `areas` cover, each once: in bands from the bottom, where a band's spans that go on
/// unchanged from the band below are one area with them.
std::vector<PixelArea> disjoint(std::span<const PixelArea> areas);

/// What of `areas` to draw: their pixels, each once, in no more areas than the policy allows. Two whose
/// enclosing area adds few pixels are joined into it, and of too many those that add the fewest; all of
/// them into one when they are far too many.
std::vector<PixelArea> joined(std::vector<PixelArea> areas, const DrawingPolicy& policy);

/// Of `count` vertices of `batch` from `first`, with the policy's margin, within the frame and the batch's
/// scissor. None where they are out of sight or there are none.
std::optional<PixelArea> boundsOf(const RecordedFrame& frame, const FrameBatch& batch, std::size_t first,
                                  std::size_t count, const DrawingPolicy& policy);
std::optional<PixelArea> boundsOf(const RecordedFrame& frame, const FrameBatch& batch,
                                  const DrawingPolicy& policy);

/// Which square blocks of a picture of the window are wholly opaque, in rows from the bottom left: what
/// changes beneath them does not show.
class OpaqueBlocks {
public:
    OpaqueBlocks() = default;
    /// All of them opaque, until the picture's rows are seen; where the picture holds only a `part` of the
    /// window, those not wholly inside it are not.
    OpaqueBlocks(Extent extent, int side, const std::optional<PixelArea>& part = std::nullopt);

    /// Row `y` of the picture from column `x`, premultiplied: a block is opaque where all its pixels are.
    void see(int y, std::span<const Color> row, int x = 0);

    bool opaque(int column, int row) const {
        return blocks_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                       static_cast<std::size_t>(column)];
    }
    int side() const { return side_; }

private:
    int side_ = 1;
    int columns_ = 0;
    std::vector<bool> blocks_;
};

/// The parts of `areas` that show past the opaque blocks above them. Each is cut back from its edges a row
/// or a column of blocks at a time, as far as they are all opaque: what changes beneath a panel mostly
/// reaches out of it on one side. An area wholly beneath them goes.
std::vector<PixelArea> uncovered(std::span<const PixelArea> areas, const OpaqueBlocks& above);

/// What of the window a frame changed since the one before.
struct FrameDamage {
    /// All of the window, the black around the viewport too: it moved, or took another size or view.
    bool window = false;
    std::vector<PixelArea> areas; ///< Otherwise these parts of the viewport, none where the two are alike.
};

/// Batches are matched from both ends. Of those that match, only the changed quadrilaterals count; the rest
/// counts whole, where it was and where it is.
FrameDamage changed(const RecordedFrame& now, const RecordedFrame& before, const DrawingPolicy& policy);

/// How many of the first batches draw as they did before, and may be kept beneath what changes. None of them
/// begins what needs the stencil that an earlier one left.
std::size_t stillBeneath(const RecordedFrame& now, const RecordedFrame& before, const DrawingPolicy& policy);

/// How many of the last batches draw as they did before, and may be kept above what changes, apart from what
/// lies beneath them: so they do not begin inside a shape clip.
std::size_t stillAbove(const RecordedFrame& now, const RecordedFrame& before, const DrawingPolicy& policy);

/// How many times over, together, `batches` of `frame` cover the areas.
double coverOf(const RecordedFrame& frame, std::span<const FrameBatch> batches,
               std::span<const PixelArea> areas, const DrawingPolicy& policy);

} // namespace stage::damage
