#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/LevelChoice.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/render/TextureLevels.hpp"
#include "platform/stage/scene/Screen.hpp"

#include <algorithm>
#include <cmath>

// How the frames draw a picture decides what of it is uploaded, and at what size: the screen's, whole
// for a while after it was drawn larger, only the parts drawn, and with mipmaps once drawn smaller.

namespace stage {

namespace texturing {

ForScreen forScreen(Extent extent) {
    ForScreen fit{.texels = extent};
    const Screen* screen = Screen::currentIfAny();
    if (screen == nullptr) {
        return fit;
    }
    const Vec2 shown = screen->pixelsPerPoint();
    float spare = screen->contentScale() / std::max(shown.x, shown.y);
    constexpr float Rounding = 1.001f; // A window of exactly half the pixels has no need of the others.
    for (; spare * Rounding >= 2 && std::min(fit.texels.width, fit.texels.height) >= 2; spare /= 2) {
        ++fit.halvings;
        fit.texels = {fit.texels.width / 2, fit.texels.height / 2};
    }
    if (fit.halvings == 0 && spare * policyOf().mostShownOfArtResampled > 1) {
        const auto shownOf = [&](int side) {
            return std::max(static_cast<int>(std::ceil(static_cast<float>(side) / spare)), 1);
        };
        fit.texels = {shownOf(extent.width), shownOf(extent.height)};
    }
    return fit;
}

int halvingsForScreen(Extent extent) {
    return forScreen(extent).halvings;
}

} // namespace texturing

using namespace texturing;

// The closed spin strip rests small in the rim of its button: the parts that it drew at full size, and at
// every size as it shrank, would otherwise be held so until the next screen.
void Texture::planFromLately() {
    const ResidencyPolicy& policy = policyOf();
    if (latelyFrames_ == 0) {
        latelyFrames_ = policy.frames(policy.holdPartsDrawnLargerSeconds);
    }
    if (frames_ - latelyFrom_ < latelyFrames_) {
        return;
    }
    const SheetParts lately = std::exchange(lately_, {});
    latelyFrom_ = frames_;
    // Only an upload that is drawn as it is, and that nothing else is being done to.
    if (lately.empty() || !handle_ || stale_ || resident_ || sharper_ || ahead_.valid() || held_ ||
        mustWait_ || !elsewhere_ || TextureCache::currentIfAny() == nullptr) {
        return;
    }
    const Extent planned = shrinksForScreen_ ? forScreen(extent_).texels : extent_;
    const float screenShrink = static_cast<float>(extent_.width) / static_cast<float>(planned.width);
    // A sheet held whole, since it kept showing new frames or they took most of it, is held for its parts
    // again only where they are all drawn far smaller than the screen shows them. Laid out anew, it counts
    // new frames afresh.
    const bool whole = !packed_;
    if (whole && (!keepsDrawnParts_ || lately.leastShrink() < policy.wholeSheetDrawnSmaller * screenShrink)) {
        return;
    }
    SheetParts drawn = whole ? lately : parts_.drawnAs(lately);
    const bool packedBefore = std::exchange(packsParts_, true);
    const auto texelsOf = [](Extent extent) { return std::int64_t{extent.width} * extent.height; };
    if (planned != uploaded_ || !layPartsOf(drawn, planned, wantsMipmaps_ && canHaveMipmaps(planned)) ||
        static_cast<double>(texelsOf(drawn.extent())) >
            policy.mostOfASheetDrawnSmaller *
                static_cast<double>(texelsOf(whole ? uploaded_ : parts_.extent()))) {
        packsParts_ = packedBefore;
        return;
    }
    log(LogLevel::Debug, StageTag,
        format("A picture of %dx%d is loaded again, for its parts as drawn lately", extent_.width,
               extent_.height));
    // Drawn as uploaded, as a sharper copy would be, until the worker's copy takes its place.
    resident_ = takeUpload();
    parts_ = std::move(drawn);
    replans_ = 0;
    latelyFrames_ = static_cast<int>(latelyFrames_ * policy.holdGrownGrowth);
}

// The driver samples the largest level until a part is drawn at nearly half its size along either side, as
// `levels::Bias` says; so, while a shrunk picture is drawn no larger than it is, it looks as the whole
// picture did.
bool Texture::fitDrawing(float shrink) {
    if (filter_ != Filter::Mipmapped) {
        return false;
    }
    // A little past where the driver would first sample the level below the largest: the largest alone
    // looks all but the same there, and the mipmaps' decoding and their third more memory wait.
    constexpr float MipmapsPast = -0.026f; // Past 1.9 texels.
    // A popup's entrance or a result's bounce draws a picture larger for a moment, and a player's cards are
    // lifted for a choice: it is held whole for a while after, as the policy says.
    const ResidencyPolicy& policy = policyOf();
    const bool shrunk = handle_ && !stale_ ? shrunk_ : texels() != extent_;
    bool changed = false;
    if (shrunk && shrink < policy.grownBelowShare) {
        shrinksForScreen_ = false;
        patience_ = grew_ ? static_cast<int>(patience_ * policy.holdGrownGrowth)
                          : policy.frames(policy.holdGrownSeconds);
        grew_ = true;
        grewAt_ = frames_;
        changed = true;
    } else if (grew_ && !shrinksForScreen_) {
        const ForScreen fit = forScreen(extent_);
        const float screenShrink =
            fit.halvings > 0 ? static_cast<float>(1 << fit.halvings)
                             : static_cast<float>(extent_.width) / static_cast<float>(fit.texels.width);
        if (screenShrink <= 1 || shrink / screenShrink < policy.grownBelowShare) {
            grewAt_ = frames_;
        } else if (frames_ - grewAt_ > patience_) {
            shrinksForScreen_ = true;
            changed = true;
        }
    }
    if (!wantsMipmaps_ && levels::sampled(shrink, MipmapsPast) > 0) {
        wantsMipmaps_ = true;
        changed = true;
    }
    if (changed && handle_ && !stale_) {
        log(LogLevel::Debug, StageTag,
            format("A picture of %dx%d is loaded again%s%s", extent_.width, extent_.height,
                   wantsMipmaps_ ? ", with mipmaps" : "",
                   !shrinksForScreen_ ? ", whole"
                   : grew_            ? ", at the screen's size again"
                                      : ""));
        stale_ = true;
    }
    return changed;
}

void Texture::fitPart(const Rect& region, float shrink, bool drawn) {
    // A part that changes size starts the while again.
    if (keepsDrawnParts_ && lately_.take(region, shrink) == SheetParts::Change::Size) {
        lately_.clear();
        lately_.take(region, shrink);
        latelyFrom_ = frames_;
    }
    // Whole, it holds every part already.
    if (!packsParts_) {
        return;
    }
    const SheetParts::Change change = parts_.take(region, shrink);
    // What is uploaded draws a part at another size, if less sharply, and one that it lacks from the rest of
    // the sheet, where it holds that: but none from nothing.
    const auto lacks = [&](bool packed, const SheetParts& parts) { return packed && !parts.keepsRest(); };
    // One that only a part that waits draws is not needed yet; once that part is drawn, it is.
    if (change == SheetParts::Change::Frame &&
        (resident_ ? lacks(resident_->packed, resident_->parts) : handle_ && lacks(packed_, parts_))) {
        if (drawn) {
            mustWait_ = true;
        } else {
            unheldParts_.push_back(region);
        }
    } else if (drawn && std::ranges::find(unheldParts_, region) != unheldParts_.end()) {
        mustWait_ = true;
    }
    if (change == SheetParts::Change::None || !handle_ || stale_ || !packed_) {
        return;
    }
    // A screen that keeps showing frames it had not shown costs a decoding each time: past a few, the rest of
    // the sheet is held too, at the size that the screen shows, which most frames need; past as many again,
    // the whole sheet, until the next screen. A frame drawn at another size counts for none: a part is laid
    // out again for that twice at most.
    if (change == SheetParts::Change::Frame && ++replans_ > policyOf().mostNewFrames) {
        if (parts_.keepsRest()) {
            packsParts_ = false;
        } else {
            parts_.keepRest(std::max(static_cast<float>(1 << halvingsForScreen(extent_)), 2.0f));
            replans_ = 0;
        }
    }
    log(LogLevel::Debug, StageTag,
        format("A picture of %dx%d is loaded again, for a part %s%s", extent_.width, extent_.height,
               change == SheetParts::Change::Frame ? "not drawn before" : "drawn at another size",
               !packsParts_         ? ", whole"
               : parts_.keepsRest() ? ", with the rest"
                                    : ""));
    stale_ = true;
}

} // namespace stage
