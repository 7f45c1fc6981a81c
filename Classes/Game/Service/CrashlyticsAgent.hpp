#pragma once

#include "qo/core/IService.hpp"

#include <memory>
#include <string>

namespace qo::firebase::crashlytics {
class IBridge;
}

namespace dizazavaz {

/// Passes lines on to the crash reporter, which attaches them to its next report. It knows no levels, and
/// drops every line until the reporter has confirmed its start.
class CrashlyticsAgent : public qo::core::IService {
public:
    qo::core::Task<bool> initialize() override;
    void destroy() override {}

    void log(const std::string& message);
    void logDebug(const std::string& message) { log(message); }
    void logInfo(const std::string& message) { log(message); }
    void logError(const std::string& message) { log(message); }

private:
    bool initialized_ = false;
    std::shared_ptr<qo::firebase::crashlytics::IBridge> plugin_;
};

} // namespace dizazavaz
