/*
 * Implements the ending of an ad and the telling of its observers. The notify methods go through
 * `calling`, which skips callbacks that an observer left empty.
 */
#include "qo/ads/ObservableAd.hpp"

namespace qo::ads {
namespace {

template <class Callback, class... Arguments>
auto calling(Callback AdObserver::* callback, const Arguments&... arguments) {
    // The arguments are captured by reference, so the result must be used up within the dispatch
    // and not stored.
    return [callback, &arguments...](const AdObserver& observer) {
        if (observer.*callback) {
            (observer.*callback)(arguments...);
        }
    };
}

} // namespace

void ObservableAd::destroy() {
    // The lifetime ends before `onDestroy` runs, so code resumed by that work already finds its
    // watches ended.
    if (lifetime_.end()) {
        onDestroy();
    }
}

void ObservableAd::notifyLoaded() {
    dispatchEvent(calling(&AdObserver::onLoaded));
}

void ObservableAd::notifyLoadResult(AdLoadResult result) {
    dispatchEvent(calling(&AdObserver::onLoadResult, result));
}

void ObservableAd::notifyClicked() {
    dispatchEvent(calling(&AdObserver::onClicked));
}

void ObservableAd::finishLoad(IAsyncHelper<bool>& loader, AdLoadResult result) {
    const auto alive = watch();
    // Waiters resume inside this call and may release the ad, hence the watch taken beforehand.
    loader.resolve(result.result);
    if (alive) {
        notifyLoadResult(std::move(result));
    }
}

AdObserver ObservableAd::forwarder() {
    // The callbacks hold a bare `this`, so they must be unregistered before this ad is gone.
    return {.onLoaded = [this] { notifyLoaded(); },
            .onLoadResult = [this](const AdLoadResult& result) { notifyLoadResult(result); },
            .onClicked = [this] { notifyClicked(); }};
}

} // namespace qo::ads
