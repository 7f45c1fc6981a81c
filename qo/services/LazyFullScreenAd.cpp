#include "qo/services/LazyFullScreenAd.hpp"

#include "qo/core/NoAwait.hpp"
#include "qo/core/ScopeGuard.hpp"

namespace qo::services {

using ads::AdResult;

void LazyFullScreenAd::setAd(std::shared_ptr<ads::IFullScreenAd> ad) {
    if (take(std::move(ad), forwarder())) {
        core::noAwait(load());
    }
}

core::Task<AdResult> LazyFullScreenAd::show() {
    if (!ad_) {
        co_return AdResult::NotInitialized;
    }
    // The other slots depend on the unlocking, even if this one is gone by then.
    const auto capper = capper_;
    if (capper->isCapped()) {
        co_return AdResult::Capped;
    }
    capper->lock();
    core::ScopeGuard unlock([capper] { capper->unlock(); });
    const AdResult result = co_await ad_->show();
    unlock.invoke();
    capper->cap();
    co_return result;
}

} // namespace qo::services
