#include "Classes/Game/Service/Ads/MultiAdsSDK.hpp"

namespace dizazavaz {

qo::core::Task<bool> MultiAdsSDK::initialize() {
    co_return true;
}
void MultiAdsSDK::showBannerAd(stage::Vec2, stage::Vec2) {}
void MultiAdsSDK::showRectBannerAd(stage::Vec2, stage::Vec2) {}
void MultiAdsSDK::hideBannerAd() {}
void MultiAdsSDK::hideRectBannerAd() {}
bool MultiAdsSDK::hasBannerAd() const {
    return false;
}
bool MultiAdsSDK::hasRectBannerAd() const {
    return false;
}
void MultiAdsSDK::showInterstitialAd(AdCallback callback) {
    callback(qo::ads::AdResult::NotInitialized);
}
void MultiAdsSDK::showRewardedVideoAd(AdCallback callback) {
    callback(qo::ads::AdResult::NotInitialized);
}

} // namespace dizazavaz
