#pragma once

#include "qo/ads/EventDrivenAd.hpp"

#include <map>

namespace qo::ads {

/// The event-driven ads of one bridge, each under the key by which its events find it.
class EventDrivenAds {
public:
    struct Entry {
        explicit Entry(std::shared_ptr<EventDrivenAd> ad);

        std::shared_ptr<IFullScreenAd> guarded; ///< Is handed out.
        std::shared_ptr<EventDrivenAd> raw;     ///< Gets the events.
    };

    /// The ad under `key`, of whatever class. If there is none, an `Ad` is made from the arguments.
    template <class Ad, class... Arguments>
    std::shared_ptr<IFullScreenAd> obtain(const std::string& key, Arguments&&... arguments) {
        if (!entries_.contains(key)) {
            entries_.emplace(key, std::make_shared<Ad>(std::forward<Arguments>(arguments)...));
        }
        return entries_.at(key).guarded;
    }

    /// Passes an event on; false if no ad has that key. Those who hear of it may release the ad and the
    /// bridge.
    template <class Event, class... Arguments>
    bool route(const std::string& key, Event event, const Arguments&... arguments) const {
        const auto found = entries_.find(key);
        if (found == entries_.end()) {
            return false;
        }
        std::invoke(event, std::shared_ptr(found->second.raw), arguments...);
        return true;
    }

    /// Ends every load that is waiting now, but none that their callers start in turn.
    void failPendingLoads(const std::string& message) const;

    bool erase(const std::string& key) { return !entries_.extract(key).empty(); }

private:
    std::map<std::string, Entry> entries_;
};

} // namespace qo::ads
