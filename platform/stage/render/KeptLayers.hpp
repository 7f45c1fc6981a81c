#pragma once

#include "platform/stage/render/DrawingPolicy.hpp"
#include "platform/stage/render/FrameDamage.hpp"
#include "platform/stage/render/FrameRecord.hpp"
#include "platform/stage/render/GpuHandle.hpp"

#include <cstdint>
#include <memory>
#include <span>

namespace stage {

/// Still layers drawn once into a picture of the canvas's size: the first batches, which the frames since
/// have all begun with, over black; or the last ones, which they have all ended with, over transparent.
struct KeptPicture {
    Ref<Texture> picture;
    GpuHandle framebuffer;
    std::size_t batches = 0;
    damage::OpaqueBlocks opaque; ///< Of the layers above, what they hide.
};

/// Which still layers are worth a picture of their own, at each end of the frame, and the pictures kept. A
/// kept picture costs a drawing of the whole window and the memory of one, and saves each frame the drawing
/// of its layers beneath what changed: so it is made once what was drawn again beneath the changes since they
/// began adds up to the policy's windows of pixels.
class KeptLayers {
public:
    /// For each end, how many batches to draw into its picture now; none where it stays as it is.
    struct Plan {
        std::size_t beneath = 0;
        std::size_t above = 0;
    };

    /// Follows the frame `now`, which changed `areas` since `before`, and lets go of a picture that no longer
    /// matches it or that nothing moves under. The pictures that the plan names are the caller's to draw.
    Plan follow(const RecordedFrame& now, const RecordedFrame& before, std::span<const PixelArea> areas,
                const DrawingPolicy& policy);

    /// Lets go of both pictures and forgets the frames seen, as the canvas is drawn whole.
    void forget();

    /// Those that neither picture holds.
    std::span<const FrameBatch> between(const RecordedFrame& frame) const;

    std::unique_ptr<KeptPicture>
        beneath; ///< Restores what lies beneath the batches that change, where they do.
    std::unique_ptr<KeptPicture> above; ///< Blends what lies above them back over them.

private:
    /// Frames in a row that begin, or end, with as many batches that draw as before, and the pixels that
    /// changed over or beneath them, all those frames together.
    struct Run {
        std::size_t batches = 0;
        int frames = 0;
        std::int64_t pixels = 0;

        void follow(std::size_t batchesNow, std::int64_t changedPixels);
        bool paysFor(const std::unique_ptr<KeptPicture>& kept, const DrawingPolicy& policy,
                     std::int64_t windowPixels) const;
    };

    Run beneathRun_;
    Run aboveRun_;
};

} // namespace stage
