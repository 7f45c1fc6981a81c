/*
 * Holds the networks of a document in their listed order, starts them one by one and directs
 * requests to them by network. Ads are best requested after initialize(), since a network without
 * a bridge gives null ads.
 */
#include "qo/services/NetworkConfigManager.hpp"

#include "qo/ads/NullAd.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace qo::services {

NetworkConfigManager::NetworkConfigManager(const nlohmann::json& document) {
    // A missing "networks" key, or an entry that cannot be parsed, makes the construction throw.
    for (const auto& entry : document.at("networks")) {
        configs_.push_back(INetworkConfig::parse(entry));
    }
}

core::Task<> NetworkConfigManager::initialize() {
    const auto alive = lifetime_.watch();
    // The manager may be destroyed during a wait, so alive is tested before configs_ is touched.
    // If that happens while the second of three networks starts, the third is not started.
    for (std::size_t i = 0; alive && i < configs_.size(); ++i) {
        co_await configs_[i]->initialize();
    }
}

void NetworkConfigManager::addTestDevice(const std::string& hash) {
    // Unlike the lookups below, this reaches duplicate entries of a network too.
    for (const auto& config : configs_) {
        config->addTestDevice(hash);
    }
}

void NetworkConfigManager::openTestSuite(ads::AdNetwork network) {
    if (auto* const config = find(network)) {
        config->openTestSuite();
    }
}

std::shared_ptr<ads::IAd> NetworkConfigManager::createAd(ads::AdNetwork network, ads::AdFormat format,
                                                         const std::string& id) {
    auto* const config = find(network);
    return config != nullptr ? config->createAd(format, id) : std::make_shared<ads::NullAd>();
}

INetworkConfig* NetworkConfigManager::find(ads::AdNetwork network) const {
    // The first match wins, so a later entry of the same network gets no requests for ads or test
    // suites.
    const auto found = std::ranges::find(configs_, network, &INetworkConfig::network);
    return found == configs_.end() ? nullptr : found->get();
}

} // namespace qo::services
