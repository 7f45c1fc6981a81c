#pragma once

#include "qo/ads/DefaultAd.hpp"
#include "qo/ads/IFullScreenAd.hpp"

namespace qo::ads {

/// A full-screen ad on the Java side. The displayer is shared by all networks: a show joins one that is
/// running, and this ad's close ends it whichever ad began it.
class DefaultFullScreenAd final : public IFullScreenAd, public DefaultAd {
public:
    /// Reads the text of the close event. If it throws, the show has failed.
    using ResultParser = std::function<AdResult(const std::string& message)>;

    DefaultFullScreenAd(std::string prefix, core::IMessageBridge& bridge, const core::ILogger& logger,
                        std::shared_ptr<IAsyncHelper<AdResult>> displayer, Destroyer destroyer,
                        ResultParser resultParser, std::string network, std::string adId);

    /// False at once for 30 s after a request.
    core::Task<bool> load() override { return requestLoad(__PRETTY_FUNCTION__); }
    core::Task<AdResult> show() override { return requestShow(__PRETTY_FUNCTION__); }

private:
    void onLoaded() override { endLoad(__PRETTY_FUNCTION__, true); }
    void onFailedToLoad(std::int32_t code, const std::string& message) override {
        endLoad(__PRETTY_FUNCTION__, false, code, message);
    }
    void onFailedToShow(const std::string& message) {
        endShow(__PRETTY_FUNCTION__, " message = " + message, AdResult::Failed);
    }
    void onClicked() { reportClick(__PRETTY_FUNCTION__); }
    void onClosed(AdResult result) { endShow(__PRETTY_FUNCTION__, "", result); }
    void onDestroy() override;

    AdResult readResult(const std::string& text) const;

    ResultParser resultParser_;
};

} // namespace qo::ads
