/*
 * Starts the game's services one after another and looks up four of them by type. Crashlytics
 * comes first, so it is already registered while the others start. Most services are registered
 * and then started by one shared helper; the language manager takes the opposite order. The text
 * of the ads configuration is read once and passed to both the remote configuration and the ads.
 */
#include "Classes/Game/Service/ServiceUtils.hpp"

#include "Classes/Game/Service/Ads/MultiAdsSDK.hpp"
#include "Classes/Game/Service/Analytics/AdjustAnalytics.hpp"
#include "Classes/Game/Service/Analytics/FirebaseAnalytics.hpp"
#include "Classes/Game/Service/Analytics/MultiAnalytics.hpp"
#include "Classes/Game/Service/Config/FirebaseRemoteConfig.hpp"
#include "Classes/Game/Service/CrashlyticsAgent.hpp"
#include "Classes/Game/Service/Language/DefaultLanguageManager.hpp"
#include "Classes/Game/Service/Patience.hpp"
#include "Classes/Game/Service/Play/DefaultPlayManager.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "qo/core/ServiceLocator.hpp"

namespace dizazavaz {
namespace {

using qo::core::ServiceLocator;
using qo::core::Task;

// Interface is the type that the service is later resolved by, so callers name it, while Service
// is deduced. Taking the pointer by value keeps the service alive in the coroutine until its start
// is over.
template <class Interface, class Service>
Task<> provideAndStart(std::shared_ptr<Service> service) {
    ServiceLocator::provide<Interface>(service);
    // What initialize() yields is dropped, so a service that yields false does not keep the next
    // ones from starting.
    co_await service->initialize();
}

} // namespace

Task<> ServiceUtils::initializeAll() {
    co_await initializeCrashlytics();

    // Registered only once it has started, so that nobody finds it without its dictionaries.
    const auto languageManager = std::make_shared<DefaultLanguageManager>();
    co_await languageManager->initialize();
    ServiceLocator::provide<ILanguageManager>(languageManager);

    co_await provideAndStart<IPlayManager>(std::make_shared<DefaultPlayManager>());

    // Read once, so that a damaged file is reported once: it is both the remote value's default and what the
    // ads fall back on.
    const std::optional<std::string> adConfig = stage::FileSystem::current().read(AdConfigAsset);
    // The lambda holds its own copy of the text. An unreadable asset becomes an empty default
    // here, whereas the ads below still receive nullopt.
    co_await waitBriefly([adConfig] { return initializeRemoteConfig(adConfig.value_or("")); });
    co_await initializeAnalytics();
    co_await initializeAds(adConfig);
}

Task<> ServiceUtils::initializeCrashlytics() {
    return provideAndStart<CrashlyticsAgent>(std::make_shared<CrashlyticsAgent>());
}

Task<> ServiceUtils::initializeRemoteConfig(std::string adConfig) {
    return provideAndStart<ConfigInterface>(std::make_shared<FirebaseRemoteConfig>(
        FirebaseRemoteConfig::Defaults{{AdConfigKey, std::move(adConfig)}}));
}

Task<> ServiceUtils::initializeAnalytics() {
    auto analytics = std::make_shared<MultiAnalytics>();
    // Both are added before the start, so initialize() runs on the complete set.
    analytics->addAnalytics(std::make_unique<FirebaseAnalytics>());
    analytics->addAnalytics(std::make_unique<AdjustAnalytics>());
    return provideAndStart<AnalyticsInterface>(std::move(analytics));
}

Task<> ServiceUtils::initializeAds(std::optional<std::string> adConfigAsset) {
    return provideAndStart<AdsInterface>(std::make_shared<MultiAdsSDK>(std::move(adConfigAsset)));
}

std::shared_ptr<CrashlyticsAgent> ServiceUtils::getCrashlytics() {
    return ServiceLocator::resolve<CrashlyticsAgent>();
}

std::shared_ptr<ConfigInterface> ServiceUtils::getRemoteConfig() {
    return ServiceLocator::resolve<ConfigInterface>();
}

std::shared_ptr<AnalyticsInterface> ServiceUtils::getAnalytics() {
    return ServiceLocator::resolve<AnalyticsInterface>();
}

std::shared_ptr<AdsInterface> ServiceUtils::getAds() {
    return ServiceLocator::resolve<AdsInterface>();
}

} // namespace dizazavaz
