#pragma once

#include "platform/stage/render/DrawingPolicy.hpp"
#include "platform/stage/render/FrameDamage.hpp"
#include "platform/stage/render/FrameRecord.hpp"
#include "platform/stage/render/GpuHandle.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace stage {

/// Still layers drawn once into a picture of the part of the canvas where the frames change: the first
/// batches, which the frames since have all begun with, over black; or the last ones, which they have all
/// ended with, over transparent.
struct KeptPicture {
    Ref<Texture> picture;
    GpuHandle framebuffer;
    GpuHandle stencil; ///< Where the driver cannot draw into it with the canvas's.
    std::size_t batches = 0;
    PixelArea area;              ///< Of the canvas, which it holds.
    damage::OpaqueBlocks opaque; ///< Of the layers above, what they hide.
};

/// Which still layers are worth a picture of their own, at each end of the frame, and the pictures kept. A
/// kept picture costs a drawing of the part of the window where the frames change and the memory of it, and
/// saves each frame the drawing of its layers beneath what changed: so it is made once what was drawn again
/// beneath the changes since they began adds up to the policy's windows of pixels.
class KeptLayers {
public:
    /// How many batches to draw into a picture now, none where it stays as it is, and the part of the canvas
    /// that it is to hold.
    struct Drawing {
        std::size_t batches = 0;
        PixelArea area;
    };
    /// For each end.
    struct Plan {
        Drawing beneath;
        Drawing above;
    };

    /// Follows the frame `now`, which changed `areas` since `before`, and lets go of a picture that no longer
    /// matches it, that nothing moves under or that the areas reach beyond. The pictures that the plan names
    /// are the caller's to draw.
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
    /// Where the frames that changed did so lately: in the last whole count of them that the policy gives,
    /// and since.
    class Reach {
    public:
        /// Returns whether that ends a count.
        bool follow(const PixelArea& bounds, int frames);
        /// After a frame that changed nothing: once `most` such frames come in a row, it starts again.
        void rest(int most);
        PixelArea lately() const;

    private:
        std::optional<PixelArea> now_;
        std::optional<PixelArea> before_;
        int frames_ = 0;
        int still_ = 0; ///< Frames in a row that changed nothing.
    };
    /// Draws `kept` again, as it is, once a count of frames ends, over only the part that they changed
    /// `lately` where that is the policy's share of it.
    static Drawing shrunk(const std::unique_ptr<KeptPicture>& kept, const PixelArea& lately, bool counted,
                          const DrawingPolicy& policy);

    Run beneathRun_;
    Run aboveRun_;
    Reach reach_;
};

} // namespace stage
