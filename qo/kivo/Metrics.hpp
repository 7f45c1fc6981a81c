#pragma once

namespace qo::kivo {

/// One length in the three units that meet on a screen: the engine's points, the device's pixels and
/// density-independent pixels. The factories ask the Java side for the density, and throw if it has none.
class Metrics {
public:
    static Metrics fromPoint(float points);
    static Metrics fromPixel(float pixels);
    static Metrics fromDip(float dips);

    Metrics(float pixels, float density, float pixelsPerPoint)
        : pixels_(pixels), density_(density), pixelsPerPoint_(pixelsPerPoint) {}

    float toPoint() const { return pixels_ / pixelsPerPoint_; }
    float toPixel() const { return pixels_; }
    float toDip() const { return pixels_ / density_; }

private:
    float pixels_;
    float density_;
    float pixelsPerPoint_;
};

} // namespace qo::kivo
