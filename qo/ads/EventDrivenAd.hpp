#pragma once

#include "qo/ads/AsyncHelper.hpp"
#include "qo/ads/IFullScreenAd.hpp"
#include "qo/ads/ObservableAd.hpp"
#include "qo/core/PluginBridge.hpp"

#include <optional>

namespace qo::ads {

/// A full-screen ad whose network reports on its bridge's tags. The bridge makes the ad's requests and hands
/// it its events; each network's class only fills in the `Traits`.
///
/// An ad that has outlived its bridge is not loaded, and its loads and shows fail at once.
class EventDrivenAd : public IFullScreenAd, public ObservableAd {
public:
    bool isLoaded() const override;

    /// Joins a load that is still unanswered. There is no time limit, here or on a show.
    core::Task<bool> load() override;

    /// Joins the show of any network that is on screen.
    core::Task<AdResult> show() override;

    bool isLoading() const { return loader_.isProcessing(); }

    // The network's events, for the bridge to call.
    void onLoaded();
    void onFailedToLoad(std::int32_t code, const std::string& message);
    void onFailedToShow(const std::string& message);
    void onClicked();

    /// An ad that offers no reward is completed by any close.
    void onClosed(bool rewarded);

protected:
    enum class Loading {
        Unanswered, ///< A load says at once whether an ad happens to be ready.
        Answered,   ///< A load waits for the loaded or failed-to-load event.
    };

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
    void endLoad(bool loaded, std::int32_t code, const std::string& message);
    void endShow(const char* signature, AdResult result);

    /// Writes a debug line that names this ad. `details` begins with a blank.
    void trace(const char* signature, const std::string& details = "") const;
    std::string loadingText() const;
    std::string displayingText() const;

    const core::ILogger& logger_;
    std::shared_ptr<IAsyncHelper<AdResult>> displayer_;
    core::Lifetime::Watch bridgeAlive_;
    Traits traits_;
    AsyncHelper<bool> loader_;
};

} // namespace qo::ads
