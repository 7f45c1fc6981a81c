/*
 * Turns each query about the device or the app into a message on the bridge and parses the text
 * that comes back. The public methods go through `call` or `callAsync`, which add the tag's prefix
 * and fetch the bridge that `initialize` has stored. Sizes, insets and requests with several
 * fields travel as JSON, while the install referrer arrives as `key=value` pairs joined by `&`.
 */
#include "qo/core/Platform.hpp"

#include "qo/core/IMessageBridge.hpp"
#include "qo/core/JsonNumber.hpp"
#include "qo/core/Text.hpp"

#include <nlohmann/json.hpp>

#include <map>

namespace qo::core {
namespace {

using nlohmann::json;

// `getDensity` becomes `Platform_getDensity`.
std::string tagOf(const char* operation) {
    return std::string("Platform_") + operation;
}

Platform::Size parseSize(const std::string& reply) {
    const json size = json::parse(reply);
    return {readWholeNumber(size, "width"), readWholeNumber(size, "height")};
}

// For `utm_source=a&utm_medium=b` the source is `a` and the medium `b`. The other three are empty,
// because `operator[]` yields an empty string for a missing key. If a key is repeated, its last
// value wins.
InstallReferrer parseReferrer(const std::string& raw) {
    std::map<std::string, std::string> values;
    for (const std::string& piece : split(raw, "&")) {
        // A piece that does not split into a key and a value is skipped.
        if (const auto parts = split(piece, "="); parts.size() >= 2) {
            values[parts[0]] = parts[1];
        }
    }
    return {raw,
            values["utm_source"],
            values["utm_medium"],
            values["utm_term"],
            values["utm_content"],
            values["utm_campaign"]};
}

} // namespace

IMessageBridge* Platform::bridge_ = nullptr;

void Platform::initialize(IMessageBridge& bridge) {
    // Only the address is kept, so the bridge must outlive its use here. A later call replaces it.
    bridge_ = &bridge;
}

IMessageBridge& Platform::bridge() {
    if (bridge_ == nullptr) {
        throw std::logic_error("The platform has not been initialized");
    }
    return *bridge_;
}

std::string Platform::call(const char* operation, const std::string& request) {
    return bridge().call(tagOf(operation), request);
}

// Not a coroutine, so without a bridge `getDeviceId` throws at the call itself. `testConnection`
// and `getInstallReferrer` are coroutines and throw only when awaited.
Task<std::string> Platform::callAsync(const char* operation, std::string request) {
    return bridge().callAsync(tagOf(operation), std::move(request));
}

bool Platform::isApplicationInstalled(const std::string& applicationId) {
    return toBool(call("isApplicationInstalled", applicationId));
}

bool Platform::openApplication(const std::string& applicationId) {
    return toBool(call("openApplication", applicationId));
}

std::string Platform::getApplicationId() {
    return call("getApplicationId");
}

std::string Platform::getApplicationName() {
    return call("getApplicationName");
}

std::string Platform::getVersionName() {
    return call("getVersionName");
}

std::string Platform::getVersionCode() {
    return call("getVersionCode");
}

bool Platform::isInstantApp() {
    return toBool(call("isInstantApp"));
}

bool Platform::isTablet() {
    return toBool(call("isTablet"));
}

float Platform::getDensity() {
    // `std::stof` throws `std::invalid_argument` for an empty reply.
    return std::stof(call("getDensity"));
}

Platform::Size Platform::getViewSize() {
    return parseSize(call("getViewSize"));
}

Platform::Size Platform::getScreenSize() {
    return parseSize(call("getScreenSize"));
}

SafeInset Platform::getSafeInset() {
    const json inset = json::parse(call("getSafeInset"));
    const auto side = [&](const char* name) { return readWholeNumber(inset, name); };
    // The order must match the fields of `SafeInset`, which is filled by position.
    return {side("left"), side("right"), side("top"), side("bottom")};
}

bool Platform::sendMail(const std::string& recipient, const std::string& subject, const std::string& body) {
    return toBool(
        call("sendMail", json{{"recipient", recipient}, {"subject", subject}, {"body", body}}.dump()));
}

void Platform::showInstallPrompt(const std::string& url, const std::string& referrer) {
    call("showInstallPrompt", json{{"url", url}, {"referrer", referrer}}.dump());
}

Task<std::string> Platform::getDeviceId() {
    return callAsync("getDeviceId");
}

Task<bool> Platform::testConnection(std::string hostName, float timeOut) {
    const json request{{"host_name", hostName}, {"time_out", timeOut}};
    co_return toBool(co_await callAsync("testConnection", request.dump()));
}

Task<InstallReferrer> Platform::getInstallReferrer() {
    co_return parseReferrer(co_await callAsync("getInstallReferrer"));
}

} // namespace qo::core
