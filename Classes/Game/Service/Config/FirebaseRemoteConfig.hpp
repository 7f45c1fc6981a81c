#pragma once

#include "Classes/Game/Service/Config/ConfigInterface.hpp"
#include "qo/firebase/remote_config/IBridge.hpp"

namespace dizazavaz {

/// Answers from its defaults until the plugin is ready, and from the plugin afterwards. Values that are
/// fetched too late for this launch come into use at the next.
class FirebaseRemoteConfig : public ConfigInterface {
public:
    using Defaults = qo::firebase::remote_config::Defaults;

    explicit FirebaseRemoteConfig(Defaults defaults) : defaults_(std::move(defaults)) {}

    /// Waits half a second at most for the fetch. The result is always false.
    qo::core::Task<bool> initialize() override;
    void destroy() override {}

    bool getBool(const std::string& key) const override { return get(key, &Plugin::getBool); }
    std::int64_t getLong(const std::string& key) const override { return get(key, &Plugin::getLong); }
    double getDouble(const std::string& key) const override { return get(key, &Plugin::getDouble); }
    std::string getString(const std::string& key) const override { return get(key, &Plugin::getString); }

private:
    using Plugin = qo::firebase::remote_config::IBridge;

    qo::core::Task<bool> initializeImpl();

    template <class T>
    T get(const std::string& key, T (Plugin::*ask)(const std::string&) const) const {
        return bridgeReady_ ? (*plugin_.*ask)(key) : std::get<T>(defaults_.at(key));
    }

    bool fetched_ = false;
    bool bridgeReady_ = false;
    std::shared_ptr<Plugin> plugin_;
    Defaults defaults_;
};

} // namespace dizazavaz
