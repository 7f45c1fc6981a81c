/*
 * Gives the bridge the owning reference to each handler and keeps a weak one, which expires when
 * the bridge drops it.
 */
#include "qo/core/MessageHandlers.hpp"

#include <utility>

namespace qo::core {

void MessageHandlers::add(std::string tag, MessageHandler handler) {
    const auto shared = std::make_shared<MessageHandler>(std::move(handler));
    bridge_.registerHandler([shared](const std::string& message) { (*shared)(message); }, tag);
    // Recorded only once registration has succeeded, so `clear` never deregisters a tag that was
    // already taken.
    entries_.push_back({std::move(tag), shared});
}

void MessageHandlers::clear() {
    for (const auto& [tag, registered] : std::exchange(entries_, {})) {
        if (!registered.expired()) {
            bridge_.deregisterHandler(tag);
        }
    }
}

} // namespace qo::core
