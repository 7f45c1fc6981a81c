#pragma once

#include "Classes/Game/Service/Ads/AdsInterface.hpp"
#include "platform/stage/scene/Component.hpp"
#include "qo/core/Lifetime.hpp"

namespace dizazavaz {

/// Shows a screen's ads behind a waiting dialog, with the music paused. The screen's callback runs after the
/// dialog has gone and the music is back, provided that the component, and so the screen, still exists.
class AdComponent : public stage::Component {
public:
    using Callback = AdsInterface::AdSimpleCallback;
    using Token = decltype(std::declval<const qo::core::Lifetime&>().watch());

    AdComponent* setCallback(Callback callback) {
        callback_ = std::move(callback);
        return this;
    }

protected:
    /// Ad events carry the placement as their category.
    void initWithParams(const std::string& namePrefix, std::string placement);

    Callback callback_;
    std::string placement_;
    qo::core::Lifetime lifetime_;
};

class RewardedVideoAdComponent : public AdComponent {
public:
    static RewardedVideoAdComponent* create(std::string placement);

    void showAd();
    void showAd(std::string placement);
};

class InterstitialAdComponent : public AdComponent {
public:
    static InterstitialAdComponent* create(std::string placement);

    void showAd() { showAd(placement_, callback_, lifetime_.watch()); }
    void showAd(Callback callback);

    /// If the component is gone when the result comes, the callback still runs, with false.
    static void showAd(std::string placement, Callback callback, Token alive);
};

} // namespace dizazavaz
