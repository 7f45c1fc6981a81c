#pragma once

#include "qo/ads/AdWrapper.hpp"
#include "qo/kivo/Metrics.hpp"

namespace qo::kivo {

/// Places a banner as a node is placed: in points from the bottom left, where the Java side counts pixels
/// from the top left. The screen is measured once, at construction.
class KivoBannerAd final : public ads::BannerAdWrapper {
public:
    explicit KivoBannerAd(std::shared_ptr<ads::IBannerAd> ad);

    Pair getAnchor() const override;
    void setAnchor(float x, float y) override;
    Pair getPosition() const override;
    void setPosition(float x, float y) override;
    Pair getSize() const override;
    void setSize(float width, float height) override;

private:
    float toPixels(float points) const { return points * onePoint_.toPixel(); }
    float toPoints(float pixels) const { return pixels / onePoint_.toPixel(); }

    Metrics onePoint_;
    float windowHeight_;
};

} // namespace qo::kivo
