#pragma once

#include "qo/core/IPlugin.hpp"
#include "qo/core/Task.hpp"

#include <memory>
#include <string>
#include <vector>

namespace qo::ad_colony {

/// Only starts the SDK: its ads come through another network's mediation.
class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "AdColony";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual core::Task<bool> initialize(const std::string& appId,
                                        const std::vector<std::string>& zoneIds) = 0;
};

} // namespace qo::ad_colony
