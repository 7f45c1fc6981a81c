#pragma once

#include "qo/core/IPlugin.hpp"
#include "qo/core/Task.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

namespace qo::firebase::remote_config {

/// Every other code is a reason why nothing was fetched.
enum class FetchStatus : std::int32_t { Fetched = 0 };

using Defaults = std::unordered_map<std::string, std::variant<bool, std::int64_t, double, std::string>>;

/// An operation that yields a number throws `std::invalid_argument` or `std::out_of_range` if the reply is
/// none.
class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "FirebaseRemoteConfig";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual core::Task<bool> initialize() = 0;
    virtual core::Task<> setSettings(std::int64_t fetchTimeOut, std::int64_t fetchInterval) = 0;
    virtual core::Task<FetchStatus> fetch(std::int64_t fetchInterval) = 0;

    /// Puts the fetched values to use.
    virtual core::Task<bool> activate() = 0;
    virtual core::Task<> setDefaults(const Defaults& defaults) = 0;

    virtual bool getBool(const std::string& key) const = 0;
    virtual std::int64_t getLong(const std::string& key) const = 0;
    virtual double getDouble(const std::string& key) const = 0;
    virtual std::string getString(const std::string& key) const = 0;
};

} // namespace qo::firebase::remote_config
