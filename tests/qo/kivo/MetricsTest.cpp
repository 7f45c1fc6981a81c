/*
 * Converts lengths between density-independent units, points and pixels under three ways of
 * fitting the design to the screen.
 */
#include "qo/kivo/Metrics.hpp"

#include "tests/support/qo/HostTest.hpp"

namespace qo::kivo {
namespace {

using Units = support::HostTest;

TEST_F(Units, ALengthConvertsByTheDensityAndTheSideThatTheDesignFixes) {
    // The screen's density is 2, so 10 dip are 20 pixels. Fixing the height of 320 gives 2.25
    // pixels per point, fixing the width of 360 gives 3. Stretching fixes neither side: the factor
    // falls back to 1, with three reports over the three conversions.
    const std::tuple<stage::FitPolicy, float, std::size_t> cases[]{{stage::FitPolicy::FixedHeight, 2.25f, 0},
                                                                   {stage::FitPolicy::FixedWidth, 3, 0},
                                                                   {stage::FitPolicy::Stretch, 1, 3}};
    for (const auto& [policy, pixelsPerPoint, reports] : cases) {
        screen.setDesignResolution({360, 320}, policy);
        EXPECT_FLOAT_EQ(Metrics::fromDip(10).toPoint(), 20 / pixelsPerPoint);
        EXPECT_FLOAT_EQ(Metrics::fromPoint(10).toPixel(), 10 * pixelsPerPoint);
        EXPECT_FLOAT_EQ(Metrics::fromPixel(10).toDip(), 5);
        EXPECT_EQ(log.take(stage::AssertionTag).size(), reports);
    }
}

} // namespace

} // namespace qo::kivo
