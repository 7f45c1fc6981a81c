#pragma once

#include "qo/ads/IAd.hpp"
#include "qo/ads/IAsyncHelper.hpp"
#include "qo/core/Lifetime.hpp"
#include "qo/core/ObserverManager.hpp"

namespace qo::ads {

/// What every ad class starts from: its observers, and a lifetime that `destroy` ends.
///
/// Telling observers, resolving a helper and `co_await` all run other people's code, which may release the
/// ad. Whatever touches the ad after one of them checks a `watch` first.
class ObservableAd : public virtual IAd, public core::ObserverManager<AdObserver> {
public:
    /// Only the first call counts: a bridge hands out one ad per id, so several wrappers may share it.
    void destroy() final;

protected:
    /// The work of `destroy`. Telling the bridge or an inner ad comes last, since it may release this one.
    virtual void onDestroy() {}

    core::Lifetime::Watch watch() const { return lifetime_.watch(); }

    void notifyLoaded();
    void notifyLoadResult(AdLoadResult result);
    void notifyClicked();

    /// Ends the load that `loader` is processing, and then tells the observers how it went.
    void finishLoad(IAsyncHelper<bool>& loader, AdLoadResult result);

    /// An observer for an inner ad, which passes its events on to the observers of this one.
    AdObserver forwarder();

private:
    core::Lifetime lifetime_;
};

} // namespace qo::ads
