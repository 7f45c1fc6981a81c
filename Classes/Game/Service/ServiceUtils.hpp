#pragma once

#include "qo/core/Task.hpp"

#include <memory>
#include <optional>
#include <string>

namespace dizazavaz {

class AdsInterface;
class AnalyticsInterface;
class ConfigInterface;
class CrashlyticsAgent;

class ServiceUtils {
public:
    ServiceUtils() = delete;

    /// Creates, registers and starts the six services, one after another. One that fails stays registered.
    static qo::core::Task<> initializeAll();

    static qo::core::Task<> initializeCrashlytics();
    /// `adConfig` is the default of the ads configuration: the asset's text, or an empty one.
    static qo::core::Task<> initializeRemoteConfig(std::string adConfig);
    static qo::core::Task<> initializeAnalytics();
    /// `adConfigAsset` is the asset's text, which the ads fall back on; none if it could not be read.
    static qo::core::Task<> initializeAds(std::optional<std::string> adConfigAsset);

    /// Each is empty until its service has been registered.
    static std::shared_ptr<CrashlyticsAgent> getCrashlytics();
    static std::shared_ptr<ConfigInterface> getRemoteConfig();
    static std::shared_ptr<AnalyticsInterface> getAnalytics();
    static std::shared_ptr<AdsInterface> getAds();
};

} // namespace dizazavaz
