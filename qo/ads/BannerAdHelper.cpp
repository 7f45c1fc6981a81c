#include "qo/ads/BannerAdHelper.hpp"

#include "qo/core/Text.hpp"

#include <nlohmann/json.hpp>

namespace qo::ads {
namespace {

std::string wholePixels(const char* firstKey, float first, const char* secondKey, float second) {
    return nlohmann::json{{firstKey, static_cast<int>(first)}, {secondKey, static_cast<int>(second)}}.dump();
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
    setPositionTopLeft(topLeft_.first - size_.first * (x - anchor_.first),
                       topLeft_.second - size_.second * (y - anchor_.second));
    setAnchorInternal(x, y);
}

BannerAdHelper::Pair BannerAdHelper::getPosition() const {
    return {topLeft_.first + size_.first * anchor_.first, topLeft_.second + size_.second * anchor_.second};
}

void BannerAdHelper::setPosition(float x, float y) {
    setPositionTopLeft(x - size_.first * anchor_.first, y - size_.second * anchor_.second);
}

void BannerAdHelper::setSize(float width, float height) {
    setPositionTopLeft(topLeft_.first - (width - size_.first) * anchor_.first,
                       topLeft_.second - (height - size_.second) * anchor_.second);
    bridge_.call(tags_.setSize(), wholePixels("width", width, "height", height));
    setSizeInternal(width, height);
}

void BannerAdHelper::setPositionTopLeft(float x, float y) {
    bridge_.call(tags_.setPosition(), wholePixels("x", x, "y", y));
    setPositionInternal(x, y);
}

} // namespace qo::ads
