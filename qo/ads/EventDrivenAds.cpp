/*
 * Pairs each ad with the guard that callers get, and fails the waiting loads in two passes.
 */
#include "qo/ads/EventDrivenAds.hpp"

#include "qo/ads/GuardedFullScreenAd.hpp"

#include <vector>

namespace qo::ads {

// `guarded` is declared before `raw`, so it copies `ad` before the move empties it.
EventDrivenAds::Entry::Entry(std::shared_ptr<EventDrivenAd> ad)
    : guarded(std::make_shared<GuardedFullScreenAd>(ad)), raw(std::move(ad)) {}

void EventDrivenAds::failPendingLoads(const std::string& message) const {
    std::vector<std::shared_ptr<EventDrivenAd>> loading;
    for (const auto& [key, entry] : entries_) {
        if (entry.raw->isLoading()) {
            loading.push_back(entry.raw);
        }
    }
    // Ending a load resumes its waiters, who may add or erase entries, so `entries_` is not walked
    // here. The copied pointers keep the ads alive.
    for (const auto& ad : loading) {
        ad->onFailedToLoad(0, message);
    }
}

} // namespace qo::ads
