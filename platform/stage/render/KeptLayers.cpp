#include "platform/stage/render/KeptLayers.hpp"

#include "platform/stage/render/FrameDamage.hpp"

#include <algorithm>

namespace stage {

void KeptLayers::Run::follow(std::size_t batchesNow, std::int64_t changedPixels) {
    const bool same = batchesNow == batches;
    frames = same ? frames + 1 : 0;
    pixels = same ? pixels + changedPixels : 0;
    batches = batchesNow;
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
    const std::int64_t window = std::int64_t{now.viewport.extent.width} * now.viewport.extent.height;
    beneathRun_.follow(still, changed);
    aboveRun_.follow(stillAbove, changed);
    if (areas.empty()) {
        return {};
    }
    Plan plan;
    if (beneathRun_.paysFor(beneath, policy, window)) {
        plan.beneath = still;
    }
    // Only where they cover the changed areas more than so many times over does their picture pay.
    if (aboveRun_.paysFor(above, policy, window) &&
        damage::coverOf(now, std::span(now.batches).last(stillAbove), areas, policy) >
            policy.coversBeforeKeepingAbove) {
        plan.above = stillAbove;
    }
    return plan;
}

void KeptLayers::forget() {
    beneath.reset();
    above.reset();
    beneathRun_ = {};
    aboveRun_ = {};
}

std::span<const FrameBatch> KeptLayers::between(const RecordedFrame& frame) const {
    const std::size_t first = beneath ? beneath->batches : 0;
    const std::size_t last = frame.batches.size() - (above ? above->batches : 0);
    return std::span(frame.batches).subspan(first, last - first);
}

} // namespace stage
