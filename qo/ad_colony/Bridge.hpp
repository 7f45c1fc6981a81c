/*
 * Joins the AdColony interface to the shared plugin plumbing, so that callers of `IBridge::create`
 * need not see the implementation.
 */
#pragma once

#include "qo/ad_colony/IBridge.hpp"
#include "qo/core/PluginBridge.hpp"

namespace qo::ad_colony {

class Bridge final : public IBridge, public core::PluginBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    void destroy() override;
    core::Task<bool> initialize(const std::string& appId, const std::vector<std::string>& zoneIds) override;
};

} // namespace qo::ad_colony
