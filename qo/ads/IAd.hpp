#pragma once

#include "qo/ads/AdObserver.hpp"
#include "qo/core/IObserverManager.hpp"
#include "qo/core/Task.hpp"

namespace qo::ads {

/// Ads are held by `std::shared_ptr` and used on the engine's thread only. One may be destroyed or released
/// at any time, also by its own observers and while its tasks are waiting.
class IAd : public virtual core::IObserverManager<AdObserver> {
public:
    /// Lets go of what the ad holds on the Java side and ends its events. It is not to be used afterwards.
    virtual void destroy() = 0;

    virtual bool isLoaded() const = 0;

    /// True if an ad became ready through this request.
    virtual core::Task<bool> load() = 0;
};

} // namespace qo::ads
