#include "platform/stage/render/KeptLayers.hpp"

#include "platform/stage/render/FrameDamage.hpp"

#include <algorithm>
#include <utility>

namespace stage {

namespace {

std::optional<PixelArea> enclosingAll(std::span<const PixelArea> areas) {
    std::optional<PixelArea> all;
    for (const PixelArea& area : areas) {
        all = all ? damage::enclosing(*all, area) : area;
    }
    return all;
}

double pixelsOf(const PixelArea& area) {
    return static_cast<double>(area.width) * area.height;
}

/// `reach` with the policy's margin, out to whole blocks, within the window; or all of it, past the policy's
/// share.
PixelArea keptPart(const PixelArea& reach, Extent window, const DrawingPolicy& policy) {
    const int side = std::max(policy.opaqueBlockPixels, 1);
    const int margin = std::max(policy.keptMarginPixels, 0);
    const auto down = [&](int pixel) { return std::max(pixel - margin, 0) / side * side; };
    const auto up = [&](int pixel, int most) {
        return std::min((pixel + margin + side - 1) / side * side, most);
    };
    const int left = down(reach.x);
    const int bottom = down(reach.y);
    const PixelArea part{left, bottom, up(reach.x + reach.width, window.width) - left,
                         up(reach.y + reach.height, window.height) - bottom};
    const PixelArea all{0, 0, window.width, window.height};
    return pixelsOf(part) > policy.mostOfTheWindowInAPart * pixelsOf(all) ? all : part;
}

} // namespace

void KeptLayers::Run::follow(std::size_t batchesNow, std::int64_t changedPixels) {
    const bool same = batchesNow == batches;
    frames = same ? frames + 1 : 0;
    pixels = same ? pixels + changedPixels : 0;
    batches = batchesNow;
}

bool KeptLayers::Reach::follow(const PixelArea& bounds, int frames) {
    still_ = 0;
    now_ = now_ ? damage::enclosing(*now_, bounds) : bounds;
    if (++frames_ < frames) {
        return false;
    }
    before_ = std::exchange(now_, std::nullopt);
    frames_ = 0;
    return true;
}

void KeptLayers::Reach::rest(int most) {
    if (++still_ >= most) {
        *this = {};
    }
}

PixelArea KeptLayers::Reach::lately() const {
    if (now_ && before_) {
        return damage::enclosing(*now_, *before_);
    }
    return now_ ? *now_ : before_.value_or(PixelArea{});
}

bool KeptLayers::Run::paysFor(const std::unique_ptr<KeptPicture>& kept, const DrawingPolicy& policy,
                              std::int64_t windowPixels) const {
    return batches > 0 && frames >= policy.alikeFramesBeforeKeeping &&
           static_cast<double>(pixels) >=
               policy.windowsRedrawnBeforeKeeping * static_cast<double>(windowPixels) &&
           (!kept || kept->batches < batches);
}

KeptLayers::Plan KeptLayers::follow(const RecordedFrame& now, const RecordedFrame& before,
                                    std::span<const PixelArea> areas, const DrawingPolicy& policy) {
    const std::size_t still = damage::stillBeneath(now, before, policy);
    const std::size_t stillAbove =
        std::min(damage::stillAbove(now, before, policy), now.batches.size() - still);
    // Where nothing moves, the pictures would only take up memory.
    if (beneath && (beneath->batches > still || areas.empty())) {
        beneath.reset();
    }
    if (above && (above->batches > stillAbove || areas.empty())) {
        above.reset();
    }
    const std::int64_t changed = damage::pixelsIn(areas);
    const Extent extent = now.viewport.extent;
    const std::int64_t window = std::int64_t{extent.width} * extent.height;
    beneathRun_.follow(still, changed);
    aboveRun_.follow(stillAbove, changed);
    if (areas.empty()) {
        reach_.rest(policy.stillFramesBeforeANewReach);
        return {};
    }
    const PixelArea bounds = *enclosingAll(areas);
    // What changes beyond what a picture holds, as a scene's change does, lets it go: its layers are drawn
    // again until they pay for a picture again, as though they had just begun. Drawn again there at once,
    // as the spin strip starts, a picture of the whole window was let go in the next frame.
    for (auto [kept, run] : {std::pair{&beneath, &beneathRun_}, std::pair{&above, &aboveRun_}}) {
        if (*kept && !damage::within(bounds, (*kept)->area)) {
            kept->reset();
            *run = {.batches = run->batches};
        }
    }
    const bool counted = reach_.follow(bounds, policy.framesOfReach);
    const PixelArea lately = keptPart(reach_.lately(), extent, policy);
    Plan plan{shrunk(beneath, lately, counted, policy), shrunk(above, lately, counted, policy)};
    if (beneathRun_.paysFor(beneath, policy, window)) {
        plan.beneath = {still, lately};
    }
    // Only where they cover the changed areas more than so many times over does their picture pay.
    if (aboveRun_.paysFor(above, policy, window) &&
        damage::coverOf(now, std::span(now.batches).last(stillAbove), areas, policy) >
            policy.coversBeforeKeepingAbove) {
        plan.above = {stillAbove, lately};
    }
    return plan;
}

KeptLayers::Drawing KeptLayers::shrunk(const std::unique_ptr<KeptPicture>& kept, const PixelArea& lately,
                                       bool counted, const DrawingPolicy& policy) {
    if (kept && counted && pixelsOf(lately) <= policy.mostOfAKeptPictureLately * pixelsOf(kept->area)) {
        return {kept->batches, lately};
    }
    return {};
}

void KeptLayers::forget() {
    beneath.reset();
    above.reset();
    beneathRun_ = {};
    aboveRun_ = {};
    reach_ = {};
}

std::span<const FrameBatch> KeptLayers::between(const RecordedFrame& frame) const {
    const std::size_t first = beneath ? beneath->batches : 0;
    const std::size_t last = frame.batches.size() - (above ? above->batches : 0);
    return std::span(frame.batches).subspan(first, last - first);
}

} // namespace stage
