/*
 * Handles x and y independently, moving `start` so that a change of anchor or length leaves the
 * position about where it was.
 */
#include "qo/ads/NullBannerAd.hpp"

#include <cmath>

namespace qo::ads {

void NullBannerAd::setAnchor(float x, float y) {
    x_.setAnchor(x);
    y_.setAnchor(y);
}

void NullBannerAd::setPosition(float x, float y) {
    x_.setPosition(x);
    y_.setPosition(y);
}

void NullBannerAd::setSize(float width, float height) {
    x_.setLength(width);
    y_.setLength(height);
}

void NullBannerAd::Axis::setAnchor(float value) {
    // Uses the old anchor, so it comes before the assignment. With start 50, length 100 and an
    // anchor going from 0 to 0.5, start becomes 0 and the position stays 50.
    start -= std::trunc((value - anchor) * length);
    anchor = value;
}

void NullBannerAd::Axis::setPosition(float value) {
    start = std::trunc(value - std::trunc(anchor * length));
}

void NullBannerAd::Axis::setLength(float value) {
    // Growing from 100 to 200 around anchor 0.5 moves start back by 50.
    start -= std::trunc(anchor * (value - length));
    length = std::trunc(value);
}

} // namespace qo::ads
