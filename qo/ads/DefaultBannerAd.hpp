#pragma once

#include "qo/ads/BannerAdHelper.hpp"
#include "qo/ads/DefaultAd.hpp"
#include "qo/ads/IBannerAd.hpp"

namespace qo::ads {

/// A banner on the Java side. Networks refresh banners by themselves, so a load that nobody asked for is
/// nothing unusual.
class DefaultBannerAd final : public IBannerAd, public DefaultAd {
public:
    /// `size` is in pixels.
    DefaultBannerAd(std::string prefix, core::IMessageBridge& bridge, const core::ILogger& logger,
                    Destroyer destroyer, std::string network, std::string adId,
                    std::pair<std::int32_t, std::int32_t> size);

    bool isVisible() const override { return helper_.isVisible(); }
    void setVisible(bool visible) override { helper_.setVisible(visible); }
    Pair getAnchor() const override { return helper_.getAnchor(); }
    void setAnchor(float x, float y) override { helper_.setAnchor(x, y); }
    Pair getPosition() const override { return helper_.getPosition(); }
    void setPosition(float x, float y) override { helper_.setPosition(x, y); }
    Pair getSize() const override { return helper_.getSize(); }
    void setSize(float width, float height) override { helper_.setSize(width, height); }

    /// False at once for 5 s after a request.
    core::Task<bool> load() override { return requestLoad(__PRETTY_FUNCTION__); }

private:
    void onLoaded() override { endLoad(__PRETTY_FUNCTION__, true); }
    void onFailedToLoad(std::int32_t code, const std::string& message) override {
        endLoad(__PRETTY_FUNCTION__, false, code, message);
    }
    void onClicked();
    void onDestroy() override;

    BannerAdHelper helper_;
};

} // namespace qo::ads
