#pragma once

#include <cstddef>
#include <cstdint>

namespace stage {

/// When a frame is drawn in parts, when its still layers are kept as pictures, and when it goes straight into
/// the window. Tests set it to reach a case in a few frames.
struct DrawingPolicy {
    /// Changed areas up to this many are drawn one by one, each with every batch that reaches into it; of
    /// more, those that enclose the fewest pixels they do not cover are joined until they are so few.
    std::size_t mostAreas = 8;
    /// More than this many are joined into one at once: joining them takes the cube of their number, at
    /// worst.
    std::size_t mostAreasToJoin = 64;
    /// Around each changed quadrilateral, for the pixels that its edges touch.
    int areaMarginPixels = 1;
    /// Two changed areas are joined into the one that encloses them where that draws no more pixels than
    /// this beyond theirs: each area costs the sending of every batch that reaches into it, and its own
    /// present. Otherwise only their pixels are drawn, in areas that do not overlap.
    std::int64_t pixelsWorthAnArea = 4096;
    /// Where the batches of two frames differ, those that draw alike are matched in order, past at most so
    /// many that one frame added or took away: each that is not matched counts wherever it draws. As the spin
    /// strip's wheel starts, its labels fade out and take away 28 batches: counted so, the batches between
    /// them and the wheel's had all of the window drawn again.
    std::size_t batchesLookedPast = 64;

    /// Frames in a row that must begin, or end, with the same layers before these are kept as a picture.
    int alikeFramesBeforeKeeping = 3;
    /// And the windows of pixels drawn again beneath the changes in those frames. Keeping the layers costs
    /// about one drawing of the whole window, which a card's or a chip's short flight never pays back; an
    /// animation that goes on, such as the menu's logo, does within a fraction of a second.
    double windowsRedrawnBeforeKeeping = 1;
    /// The layers above what changes are kept only where, together, they cover the changed areas more times
    /// over than this.
    double coversBeforeKeepingAbove = 1;
    /// The side of the square blocks in which the opaque parts of the layers kept above are found, as they
    /// are kept, by reading their picture back: what changes beneath them is neither drawn nor presented,
    /// as the menu's pulsing button beneath a popup's panel.
    int opaqueBlockPixels = 8;
    /// A kept picture holds only the part of the window in which the frames changed lately, with this many
    /// pixels around it, out to whole blocks of `opaqueBlockPixels`; a frame that changes beyond it lets it
    /// go. Two pictures of the whole window took 16 MB at 1920 × 1080 beneath and above the first popup,
    /// where only the menu's logo and button move.
    int keptMarginPixels = 32;
    /// The part is that where the last whole count of so many changed frames changed, and those since: the
    /// entrance of a popup, and its exit, draw over far more of the window than what moves beneath it then.
    int framesOfReach = 60;
    /// After so many frames in a row in which nothing changed, the next change starts a part of its own: the
    /// spin strip rests open until the player swipes, and as its wheel began to spin, the part where the
    /// strip's opening had changed, all of the window, was kept and let go in the next frames. An animation
    /// that changes only every other frame never rests so long.
    int stillFramesBeforeANewReach = 30;
    /// Once a count ends, a kept picture is drawn again over the part where the frames changed lately, where
    /// that is at most this share of its pixels.
    double mostOfAKeptPictureLately = 0.75;
    /// A part larger than this share of the window is all of it: as the menu comes in, what moves reaches a
    /// little further frame after frame, and each time a picture would be let go and drawn again. The spin
    /// strip's wheel takes 0.53.
    double mostOfTheWindowInAPart = 2.0 / 3;

    /// Changed frames in a row that could be drawn straight into a window that keeps its pixels, before they
    /// are, while the canvas has the frame: then the canvas falls behind and must be drawn whole again when
    /// it is needed.
    int framesBeforeStraight = 3;

    /// Where quadrilaterals are drawn so large that the driver samples only the largest level of their
    /// picture, the driver is told that there is no other: it draws the same pixels, and at the menu at 1920
    /// × 1080, where the logo's picture has mipmaps for a glint or two, the game took a fifth less of the
    /// machine. Tests turn it off to compare.
    bool largestLevelAloneWherePossible = true;
    /// Quadrilaterals so drawn among others of their batch are drawn apart only where they cover at least
    /// this many pixels: each draw costs the driver its own setting up.
    std::int64_t pixelsWorthADraw = 4096;

    /// A picture larger than the window is held as far as the window shows it, in steps of this much of its
    /// width and height, so that a small move needs no other upload.
    float heldPictureStep = 1.0f / 32;
};

} // namespace stage
