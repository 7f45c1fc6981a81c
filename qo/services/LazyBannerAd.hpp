#pragma once

#include "qo/ads/IBannerAd.hpp"
#include "qo/services/LazyAd.hpp"

#include <optional>

namespace qo::services {

/// Remembers what it is told until its ad arrives.
class LazyBannerAd final : public LazyAd<ads::IBannerAd> {
public:
    /// Gives the ad the slot's visibility and geometry, and starts loading it.
    void setAd(std::shared_ptr<ads::IBannerAd> ad);

    bool isVisible() const override { return visible_; }
    void setVisible(bool visible) override;
    Pair getAnchor() const override { return anchor_; }
    void setAnchor(float x, float y) override;
    Pair getPosition() const override { return position_; }
    void setPosition(float x, float y) override;

    /// The ad's own size, until one is set.
    Pair getSize() const override;
    void setSize(float width, float height) override;

private:
    void onLoaded();

    bool visible_ = false;
    Pair anchor_;
    Pair position_;
    std::optional<Pair> size_;
};

} // namespace qo::services
