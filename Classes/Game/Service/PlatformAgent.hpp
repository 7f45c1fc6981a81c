#pragma once

#include "Classes/Game/Common/Singleton.hpp"
#include "qo/core/Platform.hpp"

/// What the game asks of the device and the app. Its first use probes the connection, once.
class PlatformAgent : public dizazavaz::Singleton<PlatformAgent> {
public:
    std::string getVersionCode() const { return Platform::getVersionCode(); }
    std::string getVersionName() const { return Platform::getVersionName(); }
    bool isAppInstalled(const std::string& package) const {
        return Platform::isApplicationInstalled(package);
    }
    bool openApplication(const std::string& package) const { return Platform::openApplication(package); }
    bool isTablet() const { return Platform::isTablet(); }
    bool isRelease() const { return true; }
    float getMainScreenScale() const { return 1; }

    /// False until the probe has been answered.
    bool isConnected() const { return *connected_; }

    /// Opens a mail to the maker.
    void sendFeedback(const std::string& subject, const std::string& body) const;

private:
    friend Singleton;
    using Platform = qo::core::Platform;

    PlatformAgent();

    /// Shared with the probe, which may outlive the agent.
    std::shared_ptr<bool> connected_ = std::make_shared<bool>(false);
};
