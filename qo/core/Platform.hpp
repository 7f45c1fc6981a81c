#pragma once

#include "qo/core/InstallReferrer.hpp"
#include "qo/core/Task.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace qo::core {

class IMessageBridge;

/// The margins, in pixels, that notches and system bars cover.
struct SafeInset {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;

    bool operator==(const SafeInset&) const = default;
};

/// What only the Java side knows about the device and the app. Engine thread only.
///
/// When that side gives no answer, a boolean is false and a text is empty; the measurements throw their
/// parser's error.
class Platform {
public:
    /// Width and height in pixels.
    using Size = std::pair<std::int32_t, std::int32_t>;

    Platform() = delete;

    static void initialize(IMessageBridge& bridge);

    static bool isApplicationInstalled(const std::string& applicationId);
    static bool openApplication(const std::string& applicationId);

    static std::string getApplicationId();
    static std::string getApplicationName();
    static std::string getVersionName();
    static std::string getVersionCode();
    static bool isInstantApp();
    static bool isTablet();

    /// Pixels per density-independent pixel.
    static float getDensity();
    static Size getViewSize();
    static Size getScreenSize();
    static SafeInset getSafeInset();

    /// Opens a draft for the user to send; false if no mail program took it.
    static bool sendMail(const std::string& recipient, const std::string& subject, const std::string& body);
    static void showInstallPrompt(const std::string& url, const std::string& referrer);

    static Task<std::string> getDeviceId();

    /// True if the host answered within `timeOut` seconds.
    static Task<bool> testConnection(std::string hostName, float timeOut);
    static Task<InstallReferrer> getInstallReferrer();

private:
    static IMessageBridge& bridge();
    static std::string call(const char* operation, const std::string& request = "");
    static Task<std::string> callAsync(const char* operation, std::string request = "");

    static IMessageBridge* bridge_;
};

} // namespace qo::core
