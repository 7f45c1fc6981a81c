#include "platform/stage/render/SheetParts.hpp"

#include "platform/stage/render/LevelChoice.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>

namespace stage {
namespace {

constexpr float Least = levels::LeastShrink;
constexpr float Most = levels::MostShrink;

/// The mipmap level that the driver samples for a part drawn at `shrink` of its texels, and a little more:
/// it measures the shrink a pixel at a time, and across the screen's axes rather than the part's.
int deepestLevelOf(float shrink) {
    constexpr float Room = 0.6f;
    return levels::sampled(shrink, Room);
}

/// The same, and a little less.
int largestLevelOf(float shrink) {
    constexpr float Room = -0.05f;
    return levels::sampled(shrink, Room);
}

int floorTo(int value, int step) {
    return static_cast<int>(std::floor(static_cast<double>(value) / step)) * step;
}

int ceilTo(int value, int step) {
    return static_cast<int>(std::ceil(static_cast<double>(value) / step)) * step;
}

bool holds(const Rect& outer, const Rect& inner) {
    constexpr float Rounding = 1e-5f;
    return inner.left() >= outer.left() - Rounding && inner.right() <= outer.right() + Rounding &&
           inner.bottom() >= outer.bottom() - Rounding && inner.top() <= outer.top() + Rounding;
}

} // namespace

void SheetParts::keepRest(float least) {
    if (!keepsRest()) {
        parts_.push_back({.region = {{0, 0}, {1, 1}}, .least = least, .most = Most, .rest = true});
    }
}

SheetParts::Change SheetParts::take(const Rect& region, float shrink) {
    for (Part& part : parts_) {
        if (!part.rest && holds(part.region, region)) {
            const bool smaller = deepestLevelOf(shrink) > deepestLevelOf(part.most);
            const bool larger = largestLevelOf(shrink) < largestLevelOf(part.least);
            // One seen at a second size is most likely moving, and would be laid out again at each level it
            // passes: once it shrank it holds every level below, and once it grew, every level.
            part.least = larger ? Least : std::min(part.least, shrink);
            part.most = smaller || larger ? Most : std::max(part.most, shrink);
            return smaller || larger ? Change::Size : Change::None;
        }
    }
    const auto rest = std::ranges::find_if(parts_, &Part::rest);
    if (rest != parts_.end() && largestLevelOf(shrink) >= largestLevelOf(rest->least)) {
        return Change::None;
    }
    // A frame of the sheet, or a region that holds others: those go into it.
    Part taken{.region = region, .least = shrink, .most = shrink};
    std::erase_if(parts_, [&](const Part& part) {
        if (part.rest || !holds(region, part.region)) {
            return false;
        }
        taken.least = std::min(taken.least, part.least);
        taken.most = std::max(taken.most, part.most);
        return true;
    });
    parts_.push_back(taken);
    return Change::Frame;
}

float SheetParts::leastShrink() const {
    float least = Most;
    for (const Part& part : parts_) {
        least = std::min(least, part.least);
    }
    return least;
}

SheetParts SheetParts::drawnAs(const SheetParts& lately) const {
    SheetParts drawn;
    for (const Part& part : parts_) {
        Part now{.region = part.region, .least = Most, .most = Least, .rest = part.rest};
        for (const Part& seen : lately.parts_) {
            if (!part.rest && !seen.rest &&
                (holds(part.region, seen.region) || holds(seen.region, part.region))) {
                now.least = std::min(now.least, seen.least);
                now.most = std::max(now.most, seen.most);
            }
        }
        if (now.least > now.most) { // Not drawn lately.
            now.least = part.least;
            now.most = part.most;
        }
        drawn.parts_.push_back(now);
    }
    return drawn;
}

bool SheetParts::laidOutAs(const SheetParts& other) const {
    const auto placed = [](const Part& part) {
        return std::tie(part.halvings, part.depth, part.fromX, part.fromY, part.width, part.height, part.toX,
                        part.toY, part.rest);
    };
    return texels_ == other.texels_ && extent_ == other.extent_ && mipmapped_ == other.mipmapped_ &&
           std::ranges::equal(parts_, other.parts_, {}, placed, placed);
}

bool SheetParts::lay(Extent texels, float pixelsPerTexel, bool mipmapped, float mostOfTheSheet) {
    texels_ = texels;
    mipmapped_ = mipmapped;
    int depth = 0;
    long needed = 0;
    // Below that, a level of the sheet is no longer half the one above, and its texels lie elsewhere; and
    // a part drawn at a sixteenth of its size or less shows too few pixels to tell.
    constexpr int MostDepth = 4;
    const int deepest = std::min(std::countr_zero(static_cast<unsigned>(texels.width)),
                                 std::countr_zero(static_cast<unsigned>(texels.height)));
    for (Part& part : parts_) {
        // Without mipmaps, the largest level is sampled at every size.
        part.halvings = mipmapped ? std::min(largestLevelOf(part.least / pixelsPerTexel), deepest) : 0;
        const float most = part.most / pixelsPerTexel / static_cast<float>(1 << part.halvings);
        part.depth = mipmapped ? std::min({deepestLevelOf(most), MostDepth, deepest - part.halvings}) : 0;
        const int step = 1 << part.depth;
        // For the four texels that each sample mixes, at every level that the part samples.
        const int margin = 2 * step;
        const auto span = [&](float low, float high, int side, int& from, int& size) {
            const auto texel = [&](float at) { return at * static_cast<float>(side >> part.halvings); };
            from = floorTo(static_cast<int>(std::floor(texel(low))) - margin, step);
            size = ceilTo(static_cast<int>(std::ceil(texel(high))) + margin, step) - from;
        };
        span(part.region.left(), part.region.right(), texels.width, part.fromX, part.width);
        span(part.region.bottom(), part.region.top(), texels.height, part.fromY, part.height);
        depth = std::max(depth, part.depth);
        needed += static_cast<long>(part.width) * part.height;
    }
    const double whole = static_cast<double>(texels.width) * texels.height;
    if (parts_.empty() || static_cast<double>(needed) > whole * mostOfTheSheet) {
        return false;
    }

    // In shelves, the tallest first, each part at a multiple of the halvings it samples.
    const int align = 1 << depth;
    std::vector<std::size_t> order(parts_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return parts_[a].height != parts_[b].height ? parts_[a].height > parts_[b].height : a < b;
    });
    const auto shelve = [&](int width) -> std::optional<Extent> {
        int x = 0;
        int y = 0;
        int shelf = 0;
        int used = 0;
        for (const std::size_t i : order) {
            Part& part = parts_[i];
            if (part.width > width) {
                return std::nullopt;
            }
            x = ceilTo(x, 1 << part.depth);
            if (x + part.width > width) {
                y = ceilTo(y + shelf, align);
                x = 0;
                shelf = 0;
            }
            part.toX = x;
            part.toY = y;
            x += part.width;
            used = std::max(used, x);
            shelf = std::max(shelf, part.height);
        }
        return Extent{ceilTo(used, align), ceilTo(y + shelf, align)};
    };
    std::optional<Extent> best;
    // Of the widths that leave no part out, the one with the least area; wider than the sheet too, where
    // the parts lie side by side in fewer rows.
    for (const float share : {0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 1.25f, 1.5f, 2.0f}) {
        const int width = ceilTo(static_cast<int>(static_cast<float>(texels.width) * share), align);
        if (const auto laid = shelve(width);
            laid && (!best || static_cast<long>(laid->width) * laid->height <
                                  static_cast<long>(best->width) * best->height)) {
            best = laid;
        }
    }
    if (!best || static_cast<double>(best->width) * best->height > whole * mostOfTheSheet) {
        return false;
    }
    extent_ = *best;
    shelve(best->width);
    return true;
}

std::vector<Extent> SheetParts::levels() const {
    std::vector<Extent> levels;
    for (Extent level = extent_;; level = {std::max(level.width / 2, 1), std::max(level.height / 2, 1)}) {
        levels.emplace_back(level);
        if (!mipmapped_ || level == Extent{1, 1}) {
            return levels;
        }
    }
}

int SheetParts::deepestSource() const {
    int levels = 0;
    for (Extent level = extent_; mipmapped_ && level != Extent{1, 1};
         level = {std::max(level.width / 2, 1), std::max(level.height / 2, 1)}) {
        ++levels;
    }
    int deepest = 0;
    for (const Part& part : parts_) {
        deepest = std::max(deepest, part.halvings + levels);
    }
    return deepest;
}

void SheetParts::copy(std::span<const Color> sheet, Extent sheetLevel, int level, const Put& put) const {
    for (int y = 0; y < sheetLevel.height; ++y) {
        copyRow(sheet.subspan(static_cast<std::size_t>(y) * sheetLevel.width,
                              static_cast<std::size_t>(sheetLevel.width)),
                sheetLevel, level, y, put);
    }
}

// Below its depth, a part is only near where it was, for a drawing smaller than was ever seen.
void SheetParts::copyRow(std::span<const Color> row, Extent sheetLevel, int level, int y,
                         const Put& put) const {
    const std::vector<Extent> laid = levels();
    std::vector<Color> clamped;
    for (const Part& part : parts_) {
        const int into = level - part.halvings;
        if (into < 0 || into >= std::ssize(laid)) {
            continue;
        }
        const Extent out = laid[static_cast<std::size_t>(into)];
        const int step = 1 << into;
        const int width = std::min(std::max(part.width / step, 1), out.width - part.toX / step);
        const int height = std::min(std::max(part.height / step, 1), out.height - part.toY / step);
        const int fromX = floorTo(part.fromX, step) / step;
        const int fromY = floorTo(part.fromY, step) / step;
        // The rows of the part that this row of the sheet gives: beyond the sheet's edge, its edge row.
        const int first = std::max(y == 0 ? 0 : y - fromY, 0);
        const int last = std::min(y == sheetLevel.height - 1 ? height - 1 : y - fromY, height - 1);
        if (first > last || width <= 0) {
            continue;
        }
        std::span<const Color> run;
        if (fromX >= 0 && fromX + width <= sheetLevel.width) {
            run = row.subspan(static_cast<std::size_t>(fromX), static_cast<std::size_t>(width));
        } else {
            clamped.resize(static_cast<std::size_t>(width));
            for (int x = 0; x < width; ++x) {
                clamped[static_cast<std::size_t>(x)] =
                    row[static_cast<std::size_t>(std::clamp(fromX + x, 0, sheetLevel.width - 1))];
            }
            run = clamped;
        }
        for (int at = first; at <= last; ++at) {
            put(into, part.toX / step, part.toY / step + at, run);
        }
    }
}

SheetParts::Move SheetParts::moveFor(Vec2 low, Vec2 high) const {
    const Rect drawn = Rect::between(low, high);
    const Part* found = nullptr;
    for (const Part& part : parts_) {
        if (!part.rest && holds(part.region, drawn) &&
            (found == nullptr || part.depth > found->depth ||
             (part.depth == found->depth && part.halvings < found->halvings))) {
            found = &part;
        }
    }
    if (found == nullptr) {
        const auto rest = std::ranges::find_if(parts_, &Part::rest);
        found = rest != parts_.end() ? &*rest : nullptr;
    }
    // A picture held only as far as it is shown: what lies outside is outside the window too.
    const auto overlap = [&](const Part& part) {
        const Rect both = part.region.intersected(drawn);
        return both.size.width * both.size.height;
    };
    for (const Part& part : parts_) {
        if (found == nullptr || (!holds(found->region, drawn) && overlap(part) > overlap(*found))) {
            found = overlap(part) > 0 ? &part : found;
        }
    }
    if (found == nullptr) {
        return {};
    }
    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    return {.from = point(texels_.width >> found->halvings, texels_.height >> found->halvings),
            .shift = point(found->fromX - found->toX, found->fromY - found->toY),
            .to = point(extent_.width, extent_.height)};
}

} // namespace stage
