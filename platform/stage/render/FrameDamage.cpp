/*
 * Compares two recorded frames batch by batch and turns the differences into pixel areas to draw
 * again. Vertices become pixel bounds, clipped to the frame and the scissor; the bounds of what
 * changed are gathered and then joined or split into a few areas that do not overlap. The same
 * comparison, run from either end of the batch list, tells how many layers may be kept as
 * pictures, and opaque blocks of such a picture cut away areas that would not show. The functions
 * keep no state between calls: only `OpaqueBlocks` holds any, and it must see the picture's rows
 * before it is asked.
 */
#include "platform/stage/render/FrameDamage.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace stage::damage {
namespace {

// There must be at least one area, as the first is the start of the result.
PixelArea enclosingAll(const std::vector<PixelArea>& areas) {
    PixelArea all = areas.front();
    for (const PixelArea& area : areas) {
        all = enclosing(all, area);
    }
    return all;
}

/// Batches that draw nothing in the window in either frame do not count as changed.
bool drawsAsBefore(const RecordedFrame& now, const FrameBatch& mine, const RecordedFrame& before,
                   const FrameBatch& theirs, const DrawingPolicy& policy) {
    const auto* first = now.vertices.data() + mine.first;
    // The vertices are compared only once `alike` has held, since `mine.count` of them are read
    // from both frames.
    if (mine.alike(theirs) && std::equal(first, first + mine.count, before.vertices.data() + theirs.first)) {
        return true;
    }
    const auto unseen = [&](const RecordedFrame& frame, const FrameBatch& batch) {
        // A batch without vertices has no bounds either, but is not taken for unseen: `changed`
        // counts such a batch by its scissor.
        return batch.count > 0 && !boundsOf(frame, batch, policy);
    };
    return unseen(now, mine) && unseen(before, theirs);
}

// With another viewport or view, the same vertices fall on other pixels, so comparing them would
// tell nothing about the window.
bool comparable(const RecordedFrame& now, const RecordedFrame& before) {
    return now.viewport == before.viewport && now.view == before.view;
}

} // namespace

std::optional<PixelArea> intersection(const PixelArea& a, const PixelArea& b) {
    const int left = std::max(a.x, b.x);
    const int bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int top = std::min(a.y + a.height, b.y + b.height);
    // Areas that only touch share no pixel: columns 0 to 10 and 10 to 20 give left 10 and right
    // 10, so none.
    if (right <= left || top <= bottom) {
        return std::nullopt;
    }
    return PixelArea{left, bottom, right - left, top - bottom};
}

bool within(const PixelArea& inner, const PixelArea& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// An empty area still stretches the result to its corner, which is why `joined` drops empty ones
// first.
PixelArea enclosing(const PixelArea& a, const PixelArea& b) {
    const int left = std::min(a.x, b.x);
    const int bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

std::int64_t pixelsIn(std::span<const PixelArea> areas) {
    std::int64_t pixels = 0;
    for (const PixelArea& area : areas) {
        // Widened before multiplying, so that the product is not taken in `int`. Pixels where
        // areas overlap are counted once for each of them.
        pixels += std::int64_t{area.width} * area.height;
    }
    return pixels;
}

// Sweeps upwards over the bands between all bottom and top edges. Two 10 × 10 areas at (0, 0) and
// (5, 5) have edges 0, 5, 10 and 15: the bands hold columns 0 to 10, 0 to 15 and 5 to 15, which
// makes 50 + 75 + 50 = 175 pixels, the 200 of both less the 25 they share.
std::vector<PixelArea> disjoint(std::span<const PixelArea> areas) {
    std::vector<int> rows;
    for (const PixelArea& area : areas) {
        if (area.width > 0 && area.height > 0) {
            rows.insert(rows.end(), {area.y, area.y + area.height});
        }
    }
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    std::vector<PixelArea> done;
    std::vector<PixelArea> open; // Those that reach the bottom of the band.
    std::vector<std::pair<int, int>> spans;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        const int bottom = rows[row];
        const int top = rows[row + 1];
        spans.clear();
        for (const PixelArea& area : areas) {
            // No area begins or ends inside a band, so each one either fills the band's height or
            // stays out of it.
            if (area.width > 0 && area.y <= bottom && area.y + area.height >= top) {
                spans.emplace_back(area.x, area.x + area.width);
            }
        }
        std::ranges::sort(spans);
        std::vector<PixelArea> next;
        const auto add = [&](int left, int right) {
            const auto below = std::ranges::find_if(open, [&](const PixelArea& area) {
                // Only a span with the very same left and right edges carries on the area below;
                // any other width starts a new one, so that the pieces stay rectangles.
                return area.x == left && area.width == right - left && area.y + area.height == bottom;
            });
            if (below == open.end()) {
                next.push_back({left, bottom, right - left, top - bottom});
            } else {
                next.push_back({below->x, below->y, below->width, top - below->y});
                open.erase(below);
            }
        };
        for (std::size_t i = 0; i < spans.size();) {
            const int left = spans[i].first;
            int right = spans[i].second;
            // The spans are sorted by their left edge, so one pass merges them. Those that only
            // touch merge too: 0 to 4 and 4 to 9 become 0 to 9.
            for (++i; i < spans.size() && spans[i].first <= right; ++i) {
                right = std::max(right, spans[i].second);
            }
            add(left, right);
        }
        // What is still open here was not carried on into this band, so it is finished. `add` has
        // taken the others out of `open`.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

// Joins the cheapest pair again and again. Each round compares all pairs and leaves one area
// fewer, so the loop ends at the latest when a single area remains.
std::vector<PixelArea> joined(std::vector<PixelArea> areas, const DrawingPolicy& policy) {
    std::erase_if(areas, [](const PixelArea& area) { return area.width <= 0 || area.height <= 0; });
    if (areas.size() > policy.mostAreasToJoin) {
        return {enclosingAll(areas)};
    }
    // The pixels that joining two would draw beyond those of the two.
    const auto waste = [](const PixelArea& a, const PixelArea& b) {
        const std::optional<PixelArea> both = intersection(a, b);
        const PixelArea outer = enclosing(a, b);
        // The shared pixels are in both areas and so were taken off twice; adding them once
        // corrects that. For 10 × 10 areas at (0, 0) and (5, 5), the enclosing one has 225 pixels:
        // 225 - 200 + 25 = 50 are wasted.
        return pixelsIn(std::array{outer}) - pixelsIn(std::array{a, b}) +
               (both ? pixelsIn(std::array{*both}) : 0);
    };
    for (;;) {
        std::int64_t least = 0;
        std::pair<std::size_t, std::size_t> pair;
        bool found = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const std::int64_t wasted = waste(areas[i], areas[j]);
                if (!found || wasted < least) {
                    least = wasted;
                    pair = {i, j};
                    found = true;
                }
            }
        }
        // Even when no pair is worth joining, splitting overlapping areas may give more pieces
        // than the policy allows. Then the cheapest pair is joined all the same and the split is
        // tried again.
        if (!found || least > policy.pixelsWorthAnArea) {
            std::vector<PixelArea> pieces = disjoint(areas);
            if (!found || pieces.size() <= policy.mostAreas) {
                return pieces;
            }
        }
        areas[pair.first] = enclosing(areas[pair.first], areas[pair.second]);
        // The second index is the larger, so erasing it leaves the joined area where it is.
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(pair.second));
    }
}

std::optional<PixelArea> boundsOf(const RecordedFrame& frame, const FrameBatch& batch, std::size_t first,
                                  std::size_t count, const DrawingPolicy& policy) {
    if (count == 0) {
        return std::nullopt;
    }
    Vec2 low = frame.vertices[first].position;
    Vec2 high = low;
    for (std::size_t i = first; i < first + count; ++i) {
        const Vec2 at = frame.vertices[i].position;
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    const Extent extent = frame.viewport.extent;
    const auto column = [&](float x) {
        // Maps the view's width onto the extent's: in a view from 0 to 200 drawn 100 pixels wide,
        // x = 50 falls on column 25.
        return (x - frame.view.left()) / frame.view.size.width * static_cast<float>(extent.width);
    };
    const auto row = [&](float y) {
        return (y - frame.view.bottom()) / frame.view.size.height * static_cast<float>(extent.height);
    };
    // Far outside the window, floats do not fit in pixels.
    const auto clamped = [&](float pixel, int side) {
        // One pixel past either side is enough to tell that something lies outside. In 100
        // columns, a quadrilateral from 250 to 260 becomes 101 to 101, and with a margin of 1, 100
        // to 102: it only touches the edge of the frame and gives no bounds.
        return static_cast<int>(std::clamp(pixel, -1.0f, static_cast<float>(side) + 1));
    };
    const int margin = policy.areaMarginPixels;
    // The low edges round down and the high ones up, so a pixel that is partly covered counts. The
    // margin comes after the clamping, and the frame cuts off what reaches too far.
    const int left = clamped(std::floor(column(low.x)), extent.width) - margin;
    const int bottom = clamped(std::floor(row(low.y)), extent.height) - margin;
    const int right = clamped(std::ceil(column(high.x)), extent.width) + margin;
    const int top = clamped(std::ceil(row(high.y)), extent.height) + margin;
    std::optional<PixelArea> bounds =
        intersection(PixelArea{left, bottom, right - left, top - bottom}, frame.whole());
    return bounds && batch.scissor ? intersection(*bounds, *batch.scissor) : bounds;
}

std::optional<PixelArea> boundsOf(const RecordedFrame& frame, const FrameBatch& batch,
                                  const DrawingPolicy& policy) {
    return boundsOf(frame, batch, batch.first, batch.count, policy);
}

OpaqueBlocks::OpaqueBlocks(Extent extent, int side, const std::optional<PixelArea>& part)
    : side_(std::max(side, 1)), columns_((extent.width + side_ - 1) / side_) {
    const int rows = (extent.height + side_ - 1) / side_;
    blocks_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows), true);
    if (!part) {
        return;
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // Blocks at the right and top edges are cut to the extent; otherwise a part that
            // reaches the edge would never wholly hold them.
            const PixelArea block{column * side_, row * side_, std::min(side_, extent.width - column * side_),
                                  std::min(side_, extent.height - row * side_)};
            blocks_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                    static_cast<std::size_t>(column)] = within(block, *part);
        }
    }
}

void OpaqueBlocks::see(int y, std::span<const Color> row, int x) {
    const std::size_t first = static_cast<std::size_t>(y / side_) * static_cast<std::size_t>(columns_);
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i].a != Opaque) {
            // Blocks are only ever cleared here, so the rows may come in any order and in pieces.
            // With a side of 8 and 13 columns, a pixel at (17, 9) that is not opaque clears block
            // 13 + 2 = 15.
            blocks_[first + (static_cast<std::size_t>(x) + i) / static_cast<std::size_t>(side_)] = false;
        }
    }
}

// The areas must not be empty and must lie inside the picture that the blocks were made for, since
// blocks are looked up by index alone.
std::vector<PixelArea> uncovered(std::span<const PixelArea> areas, const OpaqueBlocks& above) {
    const int side = above.side();
    const auto opaqueRow = [&](int row, int left, int right) {
        for (int column = left; column < right; ++column) {
            if (!above.opaque(column, row)) {
                return false;
            }
        }
        return true;
    };
    const auto opaqueColumn = [&](int column, int bottom, int top) {
        for (int row = bottom; row < top; ++row) {
            if (!above.opaque(column, row)) {
                return false;
            }
        }
        return true;
    };
    std::vector<PixelArea> seen;
    for (const PixelArea& area : areas) {
        // Rounds outwards to whole blocks: with a side of 8, columns 10 to 20 take blocks 1 up to
        // 3, which are pixels 8 to 24.
        int left = area.x / side;
        int bottom = area.y / side;
        int right = (area.x + area.width + side - 1) / side;
        int top = (area.y + area.height + side - 1) / side;
        for (bool cut = true; cut && left < right && bottom < top;) {
            const int before = (right - left) + (top - bottom);
            // A row or column goes only when all its blocks within the remaining range are opaque.
            // So what is left encloses every block that is not, and opaque blocks in its middle
            // stay in.
            while (bottom < top && opaqueRow(bottom, left, right)) {
                ++bottom;
            }
            while (bottom < top && opaqueRow(top - 1, left, right)) {
                --top;
            }
            while (left < right && opaqueColumn(left, bottom, top)) {
                ++left;
            }
            while (left < right && opaqueColumn(right - 1, bottom, top)) {
                --right;
            }
            cut = (right - left) + (top - bottom) < before;
        }
        if (left < right && bottom < top) {
            const PixelArea blocks{left * side, bottom * side, (right - left) * side, (top - bottom) * side};
            // Takes back the outward rounding, so the result never reaches past the area given. At
            // least one block is left and the area reaches into each of its blocks, so there is an
            // intersection.
            seen.push_back(*intersection(area, blocks));
        }
    }
    return seen;
}

// Works in three steps: match batches from both ends, match what lies between them in order, then
// join the bounds of all that changed. Matching looks only at `alike`; whether the vertices moved
// is settled by `compare`.
FrameDamage changed(const RecordedFrame& now, const RecordedFrame& before, const DrawingPolicy& policy) {
    if (!comparable(now, before)) {
        return {.window = true};
    }
    const std::size_t shorter = std::min(now.batches.size(), before.batches.size());
    std::size_t prefix = 0;
    while (prefix < shorter && now.batches[prefix].alike(before.batches[prefix])) {
        ++prefix;
    }
    std::size_t suffix = 0;
    // The suffix stops where the prefix ended in the shorter frame, so no batch is matched twice.
    // If 3 batches are all alike 5 earlier ones, the prefix takes 3 and the suffix none.
    while (suffix < shorter - prefix && now.batches[now.batches.size() - 1 - suffix].alike(
                                            before.batches[before.batches.size() - 1 - suffix])) {
        ++suffix;
    }

    std::vector<PixelArea> areas;
    const auto add = [&](const std::optional<PixelArea>& area) {
        if (area) {
            areas.push_back(*area);
        }
    };
    const auto compare = [&](const FrameBatch& mine, const FrameBatch& theirs) {
        constexpr std::size_t Corners = RecordedFrame::Corners;
        // Steps by whole quadrilaterals, so a batch's count must be a multiple of `Corners`.
        for (std::size_t quad = 0; quad < mine.count; quad += Corners) {
            const auto* first = &now.vertices[mine.first + quad];
            if (!std::equal(first, first + Corners, &before.vertices[theirs.first + quad])) {
                add(boundsOf(now, mine, mine.first + quad, Corners, policy));
                // The old place counts as well as the new one: without it, a quadrilateral that
                // moved would leave its former picture behind.
                add(boundsOf(before, theirs, theirs.first + quad, Corners, policy));
            }
        }
    };
    for (std::size_t i = 0; i < prefix; ++i) {
        compare(now.batches[i], before.batches[i]);
    }
    for (std::size_t i = 1; i <= suffix; ++i) {
        compare(now.batches[now.batches.size() - i], before.batches[before.batches.size() - i]);
    }
    // Between them, those that draw alike are matched in order, past what one frame added or took away: those
    // count only where their quadrilaterals changed, the others wherever they draw.
    const auto wherever = [&](const RecordedFrame& frame, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const FrameBatch& batch = frame.batches[i];
            // Without vertices there is nothing to measure, so the batch counts as all of its
            // scissor, or as nothing where it has none.
            add(batch.count > 0 ? boundsOf(frame, batch, policy) : batch.scissor);
        }
    };
    const std::size_t nowEnd = now.batches.size() - suffix;
    const std::size_t beforeEnd = before.batches.size() - suffix;
    std::size_t i = prefix;
    std::size_t j = prefix;
    // Say A C X D follows A B C Y D, and only equal letters are alike. A and D match at the ends.
    // C meets B, but is found one further on, so B was taken away and counts where it was. C is
    // then compared with C, and X and Y, which match nothing, both count.
    while (i < nowEnd && j < beforeEnd) {
        if (now.batches[i].alike(before.batches[j])) {
            compare(now.batches[i++], before.batches[j++]);
            continue;
        }
        std::size_t takenAway = 0;
        std::size_t added = 0;
        // Looks ahead in both frames at once and stops at the nearest match, so at most one of the
        // two counts is set. At equal distance, a batch taken away goes before one added.
        for (std::size_t past = 1; past <= policy.batchesLookedPast && takenAway + added == 0; ++past) {
            if (j + past < beforeEnd && now.batches[i].alike(before.batches[j + past])) {
                takenAway = past;
            } else if (i + past < nowEnd && now.batches[i + past].alike(before.batches[j])) {
                added = past;
            }
        }
        // Neither batch turns up within reach, so one is taken to have replaced the other. Both
        // move on, which keeps the two frames in step.
        if (takenAway + added == 0) {
            wherever(now, i, i + 1);
            wherever(before, j, j + 1);
            ++i;
            ++j;
        } else if (takenAway > 0) {
            wherever(before, j, j + takenAway);
            j += takenAway;
        } else {
            wherever(now, i, i + added);
            i += added;
        }
    }
    // The loop ended because at least one frame ran out, so at most one of these two calls has
    // batches left to count.
    wherever(now, i, nowEnd);
    wherever(before, j, beforeEnd);
    return {.areas = joined(std::move(areas), policy)};
}

std::size_t stillBeneath(const RecordedFrame& now, const RecordedFrame& before, const DrawingPolicy& policy) {
    if (!comparable(now, before)) {
        return 0;
    }
    std::size_t same = 0;
    while (same < std::min(now.batches.size(), before.batches.size()) &&
           drawsAsBefore(now, now.batches[same], before, before.batches[same], policy)) {
        ++same;
    }
    // If the first batch that changed needs the stencil of a shape begun earlier, that beginning
    // has to be drawn with it. With 4 still batches, where batches 3 and 4 are inside a shape and
    // 2 is not, the count goes back to 2. When all of the frame is still, there is no such batch
    // and none to look up.
    while (same > 0 && same < now.batches.size() && now.batches[same].insideShape()) {
        --same;
    }
    return same;
}

std::size_t stillAbove(const RecordedFrame& now, const RecordedFrame& before, const DrawingPolicy& policy) {
    if (!comparable(now, before)) {
        return 0;
    }
    const std::size_t size = now.batches.size();
    std::size_t same = 0;
    while (same < std::min(size, before.batches.size()) &&
           drawsAsBefore(now, now.batches[size - 1 - same], before,
                         before.batches[before.batches.size() - 1 - same], policy)) {
        ++same;
    }
    // `size - same` is the first batch that would be kept. While it is inside a shape, its stencil
    // would come from beneath, so it is given up: of 6 batches with 3 still, batch 3 inside a
    // shape and batch 4 not, 2 are kept.
    while (same > 0 && now.batches[size - same].insideShape()) {
        --same;
    }
    return same;
}

double coverOf(const RecordedFrame& frame, std::span<const FrameBatch> batches,
               std::span<const PixelArea> areas, const DrawingPolicy& policy) {
    const std::int64_t all = pixelsIn(areas);
    // Without pixels to cover there is no share to work out, and the division below would be by
    // zero.
    if (all == 0) {
        return 0;
    }
    // Measured once for each batch, since every area is compared with all of them.
    std::vector<std::optional<PixelArea>> bounds;
    bounds.reserve(batches.size());
    for (const FrameBatch& batch : batches) {
        bounds.push_back(boundsOf(frame, batch, policy));
    }
    std::int64_t covered = 0;
    for (const PixelArea& area : areas) {
        for (const std::optional<PixelArea>& batchBounds : bounds) {
            if (const std::optional<PixelArea> inside =
                    batchBounds ? intersection(area, *batchBounds) : std::nullopt) {
                // Batches that overlap each count, by their bounds and not their exact shape. One
                // over all of a 100-pixel area and another over half of it give 150 / 100 = 1.5.
                covered += std::int64_t{inside->width} * inside->height;
            }
        }
    }
    return static_cast<double>(covered) / static_cast<double>(all);
}

} // namespace stage::damage
