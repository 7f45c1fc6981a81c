#pragma once

#include "tests/support/qo/JavaHost.hpp"

namespace support {

/// Plays the first ad network's part for one of the ads of the default configuration.
class AdScript {
public:
    static AdScript rewarded(JavaHost& host) { return {host, "AdMobRewardedAd_", "_example-rewarded"}; }
    static AdScript interstitial(JavaHost& host) {
        return {host, "AdMobInterstitialAd_", "_example-interstitial"};
    }

    std::string tag(const std::string& operation) const { return prefix_ + operation + suffix_; }

    /// The device is online and the ad is there. Call it before the launch, which loads the ad.
    const AdScript& fill() const {
        host_.answer("Platform_testConnection", "true");
        host_.answer(tag("load"), Answer::reply("").then(tag("onLoaded")));
        host_.answer(tag("isLoaded"), "true");
        return *this;
    }

    /// Each show is followed by this event.
    void endWith(const std::string& event, const std::string& text) const {
        host_.answer(tag("show"), Answer::reply("").then(tag(event), text));
    }

    void complete() const { endWith("onClosed", "true"); }

    /// A show goes on until `send` ends it.
    void stayOpen() const { host_.answer(tag("show"), ""); }
    void send(const std::string& event, const std::string& text = "") const { host_.send(tag(event), text); }

private:
    AdScript(JavaHost& host, std::string prefix, std::string suffix)
        : host_(host), prefix_(std::move(prefix)), suffix_(std::move(suffix)) {}

    JavaHost& host_;
    std::string prefix_;
    std::string suffix_;
};

} // namespace support
