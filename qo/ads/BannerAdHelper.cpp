#include "qo/ads/BannerAdHelper.hpp"

#include "platform/stage/base/Log.hpp"
#include "qo/core/Text.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace qo::ads {
namespace {

/// Cut toward zero, and held to what the Java side's integers can take.
int wholePixels(float value) {
    using Limits = std::numeric_limits<int>;
    constexpr auto Bound = static_cast<float>(Limits::max()) + 1; // 2 to the 31, which a float holds exactly
    if (value >= Bound) {
        return Limits::max();
    }
    return value <= -Bound ? Limits::min() : static_cast<int>(value);
}

std::string wholePixels(const char* firstKey, float first, const char* secondKey, float second) {
    return nlohmann::json{{firstKey, wholePixels(first)}, {secondKey, wholePixels(second)}}.dump();
}

/// A place or a size that is not a number would be any number on the Java side: it is reported, and the
/// banner stays as it is.
bool refused(float first, float second) {
    return !stage::check(!std::isnan(first) && !std::isnan(second));
}

} // namespace

bool BannerAdHelper::isLoaded() const {
    return core::toBool(bridge_.call(tags_.isLoaded()));
}

void BannerAdHelper::load() {
    bridge_.call(tags_.load());
}

void BannerAdHelper::setVisible(bool visible) {
    bridge_.call(tags_.setVisible(), core::toString(visible));
    setVisibleInternal(visible);
}

void BannerAdHelper::setAnchor(float x, float y) {
    const float left = topLeft_.first - size_.first * (x - anchor_.first);
    const float top = topLeft_.second - size_.second * (y - anchor_.second);
    if (refused(x, y) || refused(left, top)) {
        return;
    }
    setPositionTopLeft(left, top);
    setAnchorInternal(x, y);
}

BannerAdHelper::Pair BannerAdHelper::getPosition() const {
    return {topLeft_.first + size_.first * anchor_.first, topLeft_.second + size_.second * anchor_.second};
}

void BannerAdHelper::setPosition(float x, float y) {
    if (!refused(x, y)) {
        setPositionTopLeft(x - size_.first * anchor_.first, y - size_.second * anchor_.second);
    }
}

void BannerAdHelper::setSize(float width, float height) {
    const float left = topLeft_.first - (width - size_.first) * anchor_.first;
    const float top = topLeft_.second - (height - size_.second) * anchor_.second;
    if (refused(width, height) || refused(left, top)) {
        return;
    }
    setPositionTopLeft(left, top);
    bridge_.call(tags_.setSize(), wholePixels("width", width, "height", height));
    setSizeInternal(width, height);
}

void BannerAdHelper::setPositionTopLeft(float x, float y) {
    if (!refused(x, y)) {
        bridge_.call(tags_.setPosition(), wholePixels("x", x, "y", y));
        setPositionInternal(x, y);
    }
}

} // namespace qo::ads
