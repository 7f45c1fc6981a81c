#pragma once

#include <cmath>
#include <cstddef>

namespace stage {

/// When pictures are decoded, kept, shrunk and freed: each threshold once, in the units it is meant in.
struct ResidencyPolicy {
    /// The workers that decode pictures, at most, and never more than half the machine's cores. With four,
    /// the menu's first frame came a third sooner again, but the heap, which every thread shares, kept about
    /// half a megabyte more after it.
    int decodingWorkers = 2;

    /// Art made at the content scale that the screen shows at less than this share of its pixels along a
    /// side, and more than half, is uploaded at the size at which it is shown, each texel the mean of what it
    /// covers: at 1920 × 1080, 0.84 of them, 0.71 of the texels. Nearer the whole it would save little.
    float mostShownOfArtResampled = 0.9f;

    /// A picture drawn larger than the screen's size of it, as a popup's entrance or a result's bounce
    /// draws it, is held whole for this long after the last such drawing, and then shrunk again: held
    /// whole, a sheet of 3 MB took four times what the screen needs.
    double holdGrownSeconds = 2;
    /// Drawn larger, that is where a pixel spans fewer than this share of the texels that the screen's size
    /// of it gives a pixel: nearer the whole, it is how the drawing rounds.
    float grownBelowShare = 0.98f;
    /// Shrunk again, it is decoded again: so a picture that keeps growing waits this many times as long each
    /// time.
    double holdGrownGrowth = 2;

    /// A sheet whose parts were drawn larger, or at every size as they moved, and are now drawn only smaller,
    /// as the spin strip's as it closes into the rim of its button, is held so for this long after they last
    /// changed size, and then decoded again as they are drawn, where that takes at most
    /// `mostOfASheetDrawnSmaller` of its texels: the strip's wheel, held as it was shown, took 6 MB more at
    /// 1920 × 1080. Each time, it waits `holdGrownGrowth` times as long.
    double holdPartsDrawnLargerSeconds = 1;
    /// Nearer the whole, a decoding would save too little to pay for itself.
    float mostOfASheetDrawnSmaller = 0.5f;
    /// A sheet held whole, as the strip's once it has drawn most of their frames, is so decoded again only
    /// where each part is drawn at least this many times smaller along a side than the screen shows it, as
    /// in the rim of the strip's button: a screen that draws its parts at its size, as the table its cards,
    /// would show new ones again.
    float wholeSheetDrawnSmaller = 2;

    /// A picture file that no frame has drawn for this long is given back, and decoded again as it is next
    /// drawn: as the first popup's sheet once it has closed.
    double unloadUndrawnSeconds = 1;

    /// Pictures decoded again at once, sharper than they are drawn meanwhile: each holds its levels as they
    /// will be uploaded, beside what is drawn, so one at a time keeps the heap's peak low.
    int mostSharpenedAtOnce = 1;

    /// A popup, the spin strip or a scene that fades in is shown once the pictures of its first frames are
    /// decoded on the workers, while what is behind it goes on; past this long it is shown anyway, and the
    /// frame decodes what is left.
    double mostWaitForPicturesSeconds = 0.25;
    /// Pictures decoded at once for what waits to be shown: each holds its levels until a frame uploads
    /// them, which the next one does. With two, the strip's opening at 1920 × 1080 raised the peak by 6 MB.
    int mostDecodedBeforeShownAtOnce = 1;

    /// Pixels of decoded rows that wait for the engine's thread, all pictures decoded side by side together:
    /// 128 kB.
    std::size_t mostWaitingPixels = std::size_t{1} << 15;

    /// A sheet of which a screen draws a few frames holds only those, each with the texels around it that the
    /// drawing samples, unless they would take more than this share of the sheet: then it is held whole.
    float mostOfASheetPacked = 7.0f / 8;

    /// A sheet that keeps showing frames that it had not shown is laid out again for each: past this many,
    /// the rest of the sheet is held too, at the size that the screen shows, and past as many again, the
    /// whole sheet, until the next screen.
    int mostNewFrames = 1;

    /// What is freed, of pictures decoded and uploaded among other blocks, is given back to the system this
    /// often, and at once after a frame that uploaded.
    double returnFreeMemorySeconds = 1;

    /// The frames drawn each second, as the engine draws them.
    double framesPerSecond = 60;

    int frames(double seconds) const { return static_cast<int>(std::lround(seconds * framesPerSecond)); }
};

} // namespace stage
