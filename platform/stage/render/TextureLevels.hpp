#pragma once

// What the files of `Texture` share, and nothing else includes: the levels put into the driver, the size at
// which the screen shows art, and the policy that decides.

#include "platform/stage/render/Image.hpp"
#include "platform/stage/render/ResidencyPolicy.hpp"

#include <chrono>
#include <future>
#include <span>

namespace stage::texturing {

template <class Result>
bool isReady(const std::future<Result>& result) {
    return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The current cache's, or the standing one where there is none.
const ResidencyPolicy& policyOf();

/// Into a level of the bound texture.
void upload(std::span<const Color> pixels, Extent extent, int level);

/// Gives a run of pixels to a level of the bound texture.
void put(int level, int x, int y, std::span<const Color> pixels);

/// Levels of the bound texture, clear until what is put into them: without holding one whole.
void makeLevels(std::span<const Extent> levels);

/// The largest level of a picture made at the content scale, as the screen shows it: halved as often as it
/// still has a pixel for each of the screen's, or, where the screen shows it at between a half and the
/// policy's share of its pixels, shrunk to the size at which it is shown.
struct ForScreen {
    int halvings = 0;
    Extent texels;

    /// Whether it is shrunk otherwise than by halving.
    bool resampled(Extent extent) const { return halvings == 0 && texels != extent; }
};

ForScreen forScreen(Extent extent);
int halvingsForScreen(Extent extent);

/// Whether the driver can sample a picture of `extent` with levels below the largest.
bool canHaveMipmaps(Extent extent);
/// Whether the driver can hold a picture of `extent`: reported where it cannot.
bool fitsTheDevice(Extent extent);

} // namespace stage::texturing
