#pragma once

#include "qo/core/Delay.hpp"
#include "qo/core/Lifetime.hpp"
#include "qo/core/Logger.hpp"
#include "qo/core/PluginManager.hpp"
#include "qo/core/When.hpp"
#include "qo/services/INetworkConfig.hpp"

#include <algorithm>
#include <optional>

namespace qo::services {

/// The null ad that has the interface of `format`.
std::shared_ptr<ads::IAd> createNullAd(ads::AdFormat format);

/// A network that we do not know. It starts nothing and has no ads.
class NullNetworkConfig : public INetworkConfig {
public:
    core::Task<> initialize() override { co_return; }
    ads::AdNetwork network() const override { return ads::AdNetwork::Null; }
    void addTestDevice(const std::string& /*hash*/) override {}
    void openTestSuite() override {}

    std::shared_ptr<ads::IAd> createAd(ads::AdFormat format, const std::string& /*id*/) override {
        return createNullAd(format);
    }
};

/// What the networks that have a bridge share.
template <class Bridge, ads::AdNetwork Network>
class NetworkConfig : public NullNetworkConfig {
public:
    core::Task<> initialize() final {
        try {
            bridge_ = core::PluginManager::createPlugin<Bridge>();
        } catch (...) {
            core::logDropped(std::current_exception());
            co_return;
        }
        const auto start = [this, alive = lifetime_.watch()] { return startOrWithdraw(alive); };
        if (timeOut_) {
            // A document may give a negative time-out, which holds start-up up no more than one of zero.
            const auto seconds = static_cast<float>(std::max(*timeOut_, 0));
            co_await core::whenAny([seconds] { return core::wait(seconds); }, start);
        } else {
            co_await start();
        }
    }

    ads::AdNetwork network() const final { return Network; }

    std::shared_ptr<ads::IAd> createAd(ads::AdFormat format, const std::string& id) final {
        return bridge_ ? createBridgeAd(format, id) : createNullAd(format);
    }

protected:
    virtual core::Task<bool> startBridge() = 0;
    virtual std::shared_ptr<ads::IAd> createBridgeAd(ads::AdFormat format, const std::string& id) = 0;

    std::shared_ptr<Bridge> bridge_;

    /// How many seconds `initialize` waits for the bridge, whose start then goes on in the background.
    std::optional<std::int32_t> timeOut_;

private:
    /// With a time-out of zero, all the rest of start-up has run before this begins.
    core::Task<> startOrWithdraw(core::Lifetime::Watch alive) {
        try {
            if (alive) {
                co_await startBridge();
            }
        } catch (...) {
            core::logDropped(std::current_exception());
            if (alive && bridge_) {
                std::exchange(bridge_, nullptr)->destroy();
            }
        }
    }

    core::Lifetime lifetime_;
};

} // namespace qo::services
