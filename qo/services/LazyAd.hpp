#pragma once

#include "qo/ads/ObservableAd.hpp"
#include "qo/core/ObserverHandle.hpp"

#include <memory>

namespace qo::services {

/// A slot: it can be observed and asked from the start, and gets its ad when the networks are up.
template <class Interface>
class LazyAd : public Interface, public ads::ObservableAd {
public:
    bool isLoaded() const override { return ad_ && ad_->isLoaded(); }
    core::Task<bool> load() override { co_return ad_&& co_await ad_->load(); }

protected:
    /// Stops observing the present ad, and takes `ad` in its place. False, and the ad stays, if that is
    /// empty.
    bool take(std::shared_ptr<Interface> ad, const ads::AdObserver& observer) {
        handle_.clear();
        if (!ad) {
            return false;
        }
        ad_ = std::move(ad);
        handle_.bind(*ad_).addObserver(observer);
        return true;
    }

    std::shared_ptr<Interface> ad_;

private:
    void onDestroy() override {
        handle_.clear();
        if (const auto ad = std::exchange(ad_, nullptr)) {
            ad->destroy();
        }
    }

    core::ObserverHandle handle_;
};

} // namespace qo::services
