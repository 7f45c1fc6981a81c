#pragma once

#include "platform/stage/base/Geometry.hpp"
#include "platform/stage/render/Image.hpp"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace stage {

/// The parts of a sheet that are drawn, and how to lay them out in a smaller picture that holds them alone.
/// Each part keeps the sheet's own texels around it, lies at an offset that every mipmap level it samples can
/// halve, and starts at the largest level of the sheet that any drawing of it samples: so each level of the
/// smaller picture gives the very texels that the same level of the whole sheet gave.
class SheetParts {
public:
    /// How a drawing changed the plan.
    enum class Change {
        None,  ///< A part already holds it at that size.
        Size,  ///< A part holds it, but at other levels: twice at most for each part.
        Frame, ///< Nothing held it: a frame not drawn before.
    };

    /// Takes in a region, in fractions of the sheet with y down, that is drawn at `shrink` of the sheet's
    /// whole pixels to a pixel on the screen.
    Change take(const Rect& region, float shrink);

    /// Holds the rest of the sheet too, from the level that a drawing at `least` of its whole pixels samples,
    /// and every level below, so that a frame drawn for the first time needs no other layout unless it is
    /// drawn larger.
    void keepRest(float least);
    bool keepsRest() const { return std::ranges::any_of(parts_, &Part::rest); }

    /// The same parts, each that `lately` took any of at the sizes that it took them at, and the others as
    /// they are: for a sheet whose parts were drawn larger, or moving, and are drawn smaller now. Not laid
    /// out.
    SheetParts drawnAs(const SheetParts& lately) const;

    /// How much smaller than the sheet's whole pixels the part drawn largest is drawn.
    float leastShrink() const;

    bool empty() const { return parts_.empty(); }
    void clear() { parts_.clear(); }

    /// Lays the parts out for a sheet uploaded at `texels`, each of which stands for `pixelsPerTexel` of the
    /// sheet's whole pixels along a side, with or without mipmaps. False where that would take more than
    /// `mostOfTheSheet` of its texels: then the sheet is uploaded whole.
    bool lay(Extent texels, float pixelsPerTexel, bool mipmapped, float mostOfTheSheet);

    /// Of the laid-out picture.
    Extent extent() const { return extent_; }

    /// Whether both were laid out alike, so that their pictures hold the same texels in the same places.
    bool laidOutAs(const SheetParts& other) const;

    /// The extents of the levels of the laid-out picture, from the largest, each half the one before.
    std::vector<Extent> levels() const;

    /// The smallest level of the sheet that some part is copied from.
    int deepestSource() const;

    /// Takes a run of pixels for a level of the laid-out picture, from `x`, `y` of it to the right.
    using Put = std::function<void(int level, int x, int y, std::span<const Color> pixels)>;

    /// Gives what the parts take from `level` of the sheet, of extent `sheetLevel`, to the laid-out levels,
    /// as though the sheet's edge went on beyond it.
    void copy(std::span<const Color> sheet, Extent sheetLevel, int level, const Put& put) const;
    /// The same, for row `y` of that level alone.
    void copyRow(std::span<const Color> row, Extent sheetLevel, int level, int y, const Put& put) const;

    /// Where a point of the sheet lies in the laid-out picture, for a quadrilateral whose points span
    /// `low` to `high`: all in fractions. Where no part holds them, the point is given unchanged.
    struct Move {
        Vec2 from{1, 1}; ///< The sheet's texels, at the level that the part starts from.
        Vec2 shift;      ///< In those texels.
        Vec2 to{1, 1};   ///< The laid-out picture's texels.

        Vec2 apply(Vec2 point) const {
            return {(point.x * from.x - shift.x) / to.x, (point.y * from.y - shift.y) / to.y};
        }
    };
    Move moveFor(Vec2 low, Vec2 high) const;

private:
    struct Part {
        Rect region;      ///< In fractions of the sheet, y down.
        float least = 0;  ///< How much smaller than the sheet's whole pixels it is drawn, at the least,
        float most = 0;   ///< and at the most.
        int halvings = 0; ///< As laid out: the level of the sheet that it starts from,
        int depth = 0;    ///< and how many levels below that it samples.
        int fromX = 0;    ///< At that level of the sheet, padded, and aligned to the depth's halvings.
        int fromY = 0;
        int width = 0;
        int height = 0;
        int toX = 0; ///< In the laid-out picture.
        int toY = 0;
        bool rest = false; ///< The whole sheet, for what no other part holds.
    };

    std::vector<Part> parts_;
    Extent texels_;
    Extent extent_;
    bool mipmapped_ = false;
};

} // namespace stage
