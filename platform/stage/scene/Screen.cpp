/*
 * Relates window pixels to design points through a frame of fixed shape, centred in the window.
 */
#include "platform/stage/scene/Screen.hpp"

namespace stage {

Screen::Screen(Size frameSize)
    : shape_(frameSize), windowSize_(frameSize), viewport_{{}, frameSize}, visibleSize_(frameSize) {}

void Screen::setDesignResolution(Size design, FitPolicy policy) {
    policy_ = policy;
    visibleSize_ = design;
    if (policy == FitPolicy::FixedHeight) {
        // A 960 by 640 design on a 1920 by 1080 shape becomes about 1138 wide.
        visibleSize_.width = design.height * shape_.width / shape_.height;
    } else if (policy == FitPolicy::FixedWidth) {
        visibleSize_.height = design.width * shape_.height / shape_.width;
    }
}

void Screen::fitWindow(Size windowSize) {
    // The smaller ratio lets both sides fit: shape 1920 by 1080 in a 960 by 640 window gives 960
    // by 540, with a margin of 50 below.
    const Size exact = shape_ * std::min(windowSize.width / shape_.width, windowSize.height / shape_.height);
    const Size frame{std::max(std::round(exact.width), 1.0f), std::max(std::round(exact.height), 1.0f)};
    const Vec2 margin = windowSize.center() - frame.center();
    windowSize_ = windowSize;
    viewport_ = {{std::floor(margin.x), std::floor(margin.y)}, frame};
}

Vec2 Screen::pixelsPerPoint() const {
    return {viewport_.size.width / visibleSize_.width, viewport_.size.height / visibleSize_.height};
}

Vec2 Screen::pointAt(Vec2 windowPixel) const {
    // Window pixels count downwards, so y is flipped before the margin is taken off.
    const Vec2 inFrame = Vec2{windowPixel.x, windowSize_.height - windowPixel.y} - viewport_.origin;
    const Vec2 ratio = pixelsPerPoint();
    return {inFrame.x / ratio.x, inFrame.y / ratio.y};
}

} // namespace stage
