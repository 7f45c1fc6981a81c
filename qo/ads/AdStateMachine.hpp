#pragma once

#include "qo/ads/AdResult.hpp"
#include "qo/ads/AsyncHelper.hpp"
#include "qo/ads/Capper.hpp"
#include "qo/ads/ObservableAd.hpp"
#include "qo/core/ILogger.hpp"

#include <optional>

namespace qo::ads {

/// The loads and shows of an ad whose requests an event answers later: a load waits for its loaded or
/// failed-to-load event, and a show for the end of the displayer that every network shares. Each class of
/// ad states in its `Traits` how it differs: how its requests travel, whether loads are capped, what its
/// debug lines call it, and which events that nobody waits for are errors. Its own operations and events
/// pass their signatures in, so that its lines name its own class rather than this one.
class AdStateMachine : public ObservableAd {
public:
    bool isLoaded() const override;

    bool isLoading() const { return loader_.isProcessing(); }

protected:
    /// The `__PRETTY_FUNCTION__` of the ad's own operation, with which each of its lines begins.
    using Signature = const char*;

    enum class Loading {
        Unanswered, ///< A load says at once whether an ad happens to be ready.
        Answered,   ///< A load waits for the loaded or failed-to-load event.
    };

    struct Traits {
        /// Follows the signature in each debug line, such as " adId = x"; may be empty.
        std::string name;
        Loading loading = Loading::Answered;

        /// After a load request, further ones are refused for this long.
        float secondsBetweenLoads = 0;

        /// Observers get load results only if there is a network to name in them.
        std::optional<std::string> network{};

        // What comes when nobody waits for it is an error, unless the network refreshes or retries by
        // itself.
        bool expectsStrayLoads = false;
        bool expectsStrayFailures = false;

        // The requests, which are made only while `canRequest` holds. A banner has no `show`.
        std::function<bool()> isLoaded;
        std::function<void()> load;
        std::function<void()> show{};
        std::function<bool()> canRequest = [] { return true; };
    };

    /// A banner has no `displayer`.
    AdStateMachine(const core::ILogger& logger, std::shared_ptr<IAsyncHelper<AdResult>> displayer,
                   Traits traits);

    /// False at once while loads are capped. A later one joins a load that is still unanswered.
    core::Task<bool> requestLoad(Signature signature);

    /// Joins the show of any network that is on screen. There is no time limit, here or on a load.
    core::Task<AdResult> requestShow(Signature signature);

    /// Ends the load that is waiting, if any. Observers hear of every ad that is ready, and of the end of a
    /// load that they asked for.
    void endLoad(Signature signature, bool loaded, std::int32_t code = 0, const std::string& message = "");

    /// Ends the show that is running with `result`; `details` go to the debug line and begin with a blank.
    void endShow(Signature signature, const std::string& details, AdResult result);

    /// Tells the observers of a click.
    void reportClick(Signature signature);

    /// Writes a debug line that names this ad. `details` begins with a blank.
    void trace(Signature signature, const std::string& details = "") const;

    const core::ILogger& logger_;

private:
    void resolveLoad(bool loaded, std::int32_t code, const std::string& message);
    std::string loadingText() const;
    std::string displayingText() const;

    std::shared_ptr<IAsyncHelper<AdResult>> displayer_;
    Traits traits_;
    Capper loadCapper_;
    AsyncHelper<bool> loader_;
};

} // namespace qo::ads
