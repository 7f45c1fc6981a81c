#pragma once

#include "qo/services/IAdConfigManager.hpp"
#include "qo/services/INetworkConfigManager.hpp"

#include <nlohmann/json_fwd.hpp>

namespace qo::services {

/// Which networks run, and which ads fill which format:
///
///     {"networks": [{"network": "ad_mob"},
///                   {"network": "vungle", "app_id": "key", "time_out": 5}],
///      "ads": [{"format": "interstitial", "interval": 60, "instance": {"network": "ad_mob", "id": "a"}},
///              {"format": "rewarded", "instance": [{"network": "ad_mob", "id": "b"},
///                                                  {"network": "vungle", "id": "c"}]}]}
///
/// An array of instances is a waterfall. Either list may also be an object, which is read in the order of its
/// keys. Unknown keys, networks and formats are no error.
class AdsConfig {
public:
    /// Throws a `nlohmann::json::exception` if anything in the document is wrong. Nothing is started.
    static std::shared_ptr<AdsConfig> parse(const std::string& text);
    static std::shared_ptr<AdsConfig> parse(const nlohmann::json& document);

    AdsConfig(std::shared_ptr<INetworkConfigManager> networks, std::shared_ptr<IAdConfigManager> ads)
        : networks_(std::move(networks)), ads_(std::move(ads)) {}

    core::Task<> initialize() { return networks_->initialize(); }
    void addTestDevice(const std::string& hash) { networks_->addTestDevice(hash); }
    void openTestSuite(ads::AdNetwork network) { networks_->openTestSuite(network); }
    std::shared_ptr<ads::IAd> createAd(ads::AdFormat format) { return ads_->createAd(format); }

private:
    std::shared_ptr<INetworkConfigManager> networks_;
    std::shared_ptr<IAdConfigManager> ads_;
};

} // namespace qo::services
