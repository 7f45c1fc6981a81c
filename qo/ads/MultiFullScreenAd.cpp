/*
 * Shows the waterfall's items in turn and refills it in the same pass.
 */
#include "qo/ads/MultiFullScreenAd.hpp"

#include "qo/core/NoAwait.hpp"

namespace qo::ads {

void MultiFullScreenAd::addItem(Item item) {
    if (item) {
        append(std::move(item), forwarder());
    }
}

core::Task<AdResult> MultiFullScreenAd::show() {
    const auto alive = watch();
    AdResult result = AdResult::Failed;
    // The loop goes on after a success in order to refill. If the first item fails and the second
    // completes, the third is not shown but is still loaded if it needs it.
    for (std::size_t i = 0; alive && i < items().size(); ++i) {
        if (result == AdResult::Failed) {
            result = co_await items()[i]->show();
        }
        // The wait for the show may have ended this ad, so `alive` comes before any use of the
        // items.
        if (alive && needsLoad(*items()[i])) {
            core::noAwait(items()[i]->load());
        }
    }
    co_return result;
}

} // namespace qo::ads
