#pragma once

#include "platform/stage/base/Current.hpp"
#include "platform/stage/base/Geometry.hpp"

namespace stage {

/// How the design resolution meets a screen of another shape.
enum class FitPolicy {
    Stretch,     ///< Both sides are kept, and the picture is distorted.
    FixedHeight, ///< The width follows the screen's shape.
    FixedWidth,  ///< The height follows the screen's shape.
};

/// The screen in pixels and in points. Until a design resolution is set, a point is a pixel.
class Screen : public Current<Screen> {
public:
    /// The size in pixels fixes the screen's shape for good.
    explicit Screen(Size frameSize);

    void setDesignResolution(Size design, FitPolicy policy);
    FitPolicy policy() const { return policy_; }

    /// In points.
    Size visibleSize() const { return visibleSize_; }

    /// In pixels.
    Size frameSize() const { return viewport_.size; }

    /// Where the frame lies in the window, in pixels from the bottom left.
    Rect viewport() const { return viewport_; }

    /// Makes the frame the largest of its shape that fits the window, and centres it.
    void fitWindow(Size windowSize);

    Vec2 pixelsPerPoint() const;

    /// From the window's pixels, counted from its top left, to points.
    Vec2 pointAt(Vec2 windowPixel) const;

    /// How many pixels of a picture make one point.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

private:
    Size shape_;
    Size windowSize_;
    Rect viewport_;
    Size visibleSize_;
    FitPolicy policy_ = FitPolicy::Stretch;
    float contentScale_ = 1;
};

inline Size visibleSize() {
    return Screen::current().visibleSize();
}

} // namespace stage
