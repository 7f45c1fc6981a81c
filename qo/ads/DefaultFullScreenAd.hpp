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

    core::Task<AdResult> show() override { return showOnDisplayer(); }

private:
    AdResult readResult(const std::string& text) const;

    ResultParser resultParser_;
};

} // namespace qo::ads
