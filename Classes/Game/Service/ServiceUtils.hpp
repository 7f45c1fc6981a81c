#pragma once

#include "qo/core/Task.hpp"

#include <memory>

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
    static qo::core::Task<> initializeRemoteConfig();
    static qo::core::Task<> initializeAnalytics();
    static qo::core::Task<> initializeAds();

    /// Each is empty until its service has been registered.
    static std::shared_ptr<CrashlyticsAgent> getCrashlytics();
    static std::shared_ptr<ConfigInterface> getRemoteConfig();
    static std::shared_ptr<AnalyticsInterface> getAnalytics();
    static std::shared_ptr<AdsInterface> getAds();
};

} // namespace dizazavaz
