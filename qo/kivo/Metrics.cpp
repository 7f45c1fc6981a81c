/*
 * Builds a length from any of the three units by storing pixels together with the ratios in force
 * at that moment, so a Metrics made before a screen change keeps the old ones.
 */
#include "qo/kivo/Metrics.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/scene/Screen.hpp"
#include "qo/core/Platform.hpp"

namespace qo::kivo {
namespace {

float currentPixelsPerPoint() {
    const auto& screen = stage::Screen::current();
    if (screen.policy() == stage::FitPolicy::FixedHeight) {
        // A frame 1080 pixels high that shows 540 points gives 2.
        return screen.frameSize().height / screen.visibleSize().height;
    }
    // A stretched screen has no one ratio.
    if (stage::check(screen.policy() == stage::FitPolicy::FixedWidth)) {
        return screen.frameSize().width / screen.visibleSize().width;
    }
    return 1;
}

} // namespace

Metrics Metrics::fromPoint(float points) {
    // A length of 0 serves to fetch both ratios first, as the conversion needs them.
    Metrics metrics = fromPixel(0);
    metrics.pixels_ = points * metrics.pixelsPerPoint_;
    return metrics;
}

Metrics Metrics::fromPixel(float pixels) {
    return {pixels, core::Platform::getDensity(), currentPixelsPerPoint()};
}

Metrics Metrics::fromDip(float dips) {
    Metrics metrics = fromPixel(0);
    metrics.pixels_ = dips * metrics.density_;
    return metrics;
}

} // namespace qo::kivo
