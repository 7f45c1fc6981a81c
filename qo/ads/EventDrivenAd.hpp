#pragma once

#include "qo/ads/AdStateMachine.hpp"
#include "qo/ads/IFullScreenAd.hpp"
#include "qo/core/PluginBridge.hpp"

namespace qo::ads {

/// A full-screen ad whose network reports on its bridge's tags. The bridge makes the ad's requests and hands
/// it its events; each network's class only fills in the `Traits`.
///
/// An ad that has outlived its bridge is not loaded, and its loads and shows fail at once.
class EventDrivenAd : public IFullScreenAd, public AdStateMachine {
public:
    core::Task<bool> load() override { return requestLoad(__PRETTY_FUNCTION__); }
    core::Task<AdResult> show() override { return requestShow(__PRETTY_FUNCTION__); }

    // The network's events, for the bridge to call.
    void onLoaded() { endLoad(__PRETTY_FUNCTION__, true); }
    void onFailedToLoad(std::int32_t code, const std::string& message) {
        endLoad(__PRETTY_FUNCTION__, false, code, message);
    }
    void onFailedToShow(const std::string& message) {
        endShow(__PRETTY_FUNCTION__, " message = " + message, AdResult::Failed);
    }
    void onClicked() { reportClick(__PRETTY_FUNCTION__); }

    /// An ad that offers no reward is completed by any close.
    void onClosed(bool rewarded);

protected:
    struct Traits {
        std::optional<std::string> adId{};
        bool offersReward = false;
        Loading loading = Loading::Unanswered;

        /// Observers get load results only if there is a network to name in them.
        std::optional<std::string> network{};

        /// For an SDK that retries by itself, and so fails when nobody is waiting.
        bool expectsStrayFailures = false;

        // The bridge's operations. They are called only while it lives.
        std::function<bool()> isLoaded;
        std::function<void()> load = [] {};
        std::function<void()> show;
        std::function<void()> destroy;
    };

    EventDrivenAd(const core::ILogger& logger, std::shared_ptr<IAsyncHelper<AdResult>> displayer,
                  const core::PluginBridge& bridge, Traits traits);

private:
    void onDestroy() override;

    core::Lifetime::Watch bridgeAlive_;
    bool offersReward_;
    std::function<void()> destroyer_;
};

} // namespace qo::ads
