/*
 * Converts between the two coordinate systems at each call and keeps no copy of the banner's
 * geometry, which the wrapped ad holds.
 */
#include "qo/kivo/KivoBannerAd.hpp"

#include "platform/stage/scene/Screen.hpp"

namespace qo::kivo {

KivoBannerAd::KivoBannerAd(std::shared_ptr<ads::IBannerAd> ad)
    : BannerAdWrapper(std::move(ad)),
      onePoint_(Metrics::fromPoint(1)),
      windowHeight_(stage::visibleSize().height) {
    // The wrapped ad receives (0, 1), its bottom left corner, since its y grows downwards.
    setAnchor(0, 0);
}

KivoBannerAd::Pair KivoBannerAd::getAnchor() const {
    const auto [x, y] = ad_->getAnchor();
    return {x, 1 - y};
}

void KivoBannerAd::setAnchor(float x, float y) {
    ad_->setAnchor(x, 1 - y);
}

KivoBannerAd::Pair KivoBannerAd::getPosition() const {
    const auto [x, y] = ad_->getPosition();
    return {toPoints(x), windowHeight_ - toPoints(y)};
}

void KivoBannerAd::setPosition(float x, float y) {
    // With 2 pixels to a point and a window 600 points high, y = 100 becomes 1000 pixels from the
    // top.
    ad_->setPosition(toPixels(x), toPixels(windowHeight_ - y));
}

KivoBannerAd::Pair KivoBannerAd::getSize() const {
    const auto [width, height] = ad_->getSize();
    return {toPoints(width), toPoints(height)};
}

void KivoBannerAd::setSize(float width, float height) {
    ad_->setSize(toPixels(width), toPixels(height));
}

} // namespace qo::kivo
