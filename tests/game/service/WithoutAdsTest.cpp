/*
 * Starts the ads with both configurations unusable, an empty array under AdConfigKey and broken
 * JSON as the text passed in, and checks that the start still completes, that the ads still answer
 * calls and that two errors are logged in order.
 */
#include "Classes/Game/Service/Ads/AdsInterface.hpp"
#include "Classes/Game/Service/Config/NullConfig.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "qo/core/PluginManager.hpp"
#include "qo/core/ServiceLocator.hpp"
#include "tests/support/qo/JavaHost.hpp"
#include "tests/support/qo/Started.hpp"
#include "tests/support/stage/StageFixture.hpp"

namespace dizazavaz {
namespace {

using WithoutAds = support::StageFixture;

TEST_F(WithoutAds, TheGameGoesOnWhenBothConfigurationsAreRejected) {
    const support::JavaHost host;
    qo::core::PluginManager::initializePlugins();
    qo::core::ServiceLocator::provide<ConfigInterface>(
        std::make_shared<NullConfig>(std::map<std::string, std::string>{{AdConfigKey, "[]"}}));

    EXPECT_TRUE(support::Started(ServiceUtils::initializeAds("{ broken")).done());

    // Empty until the callback runs, so a callback that is never called, or called only after
    // showRewardedVideoAd has returned, fails the check as well.
    std::optional<qo::ads::AdResult> result;
    ServiceUtils::getAds()->hideBannerAd();
    ServiceUtils::getAds()->showRewardedVideoAd([&](qo::ads::AdResult outcome) { result = outcome; });
    EXPECT_EQ(result, qo::ads::AdResult::NotInitialized);
    EXPECT_THAT(
        log.take(stage::LogLevel::Error),
        testing::ElementsAre(testing::HasSubstr("ad_config is no valid"), testing::HasSubstr(AdConfigAsset)));
}

} // namespace
} // namespace dizazavaz
