#pragma once

namespace stage {

/// Chooses how many pixels to the point a label's picture has. At rest that is exactly what the screen shows,
/// so the text is sharp; while the label's scale is moving, one picture serves for many frames.
class RasterDensity {
public:
    /// Call once for each frame drawn. `shown` is the density on the screen, and `natural` what it would be
    /// without any scaling. Returns whether `value` has changed.
    bool follow(float shown, float natural);

    float value() const { return value_; }

private:
    float value_ = 0;
    float lastShown_ = 0;
    int steadyFrames_ = 0;
};

} // namespace stage
