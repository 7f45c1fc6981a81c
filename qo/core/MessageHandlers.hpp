#pragma once

#include "qo/core/IMessageBridge.hpp"

#include <memory>
#include <string>
#include <vector>

namespace qo::core {

/// The handlers that one object has on the message bridge. They go when it does, also when its constructor
/// throws half-way, so a handler may capture `this`.
class MessageHandlers {
public:
    explicit MessageHandlers(IMessageBridge& bridge) : bridge_(bridge) {}
    MessageHandlers(const MessageHandlers&) = delete;
    MessageHandlers& operator=(const MessageHandlers&) = delete;
    ~MessageHandlers() { clear(); }

    /// Throws, as the bridge does, if the tag is taken.
    void add(std::string tag, MessageHandler handler);

    /// Deregisters them in order, except those that the bridge has dropped by itself: by now their tags may
    /// be somebody else's, or the bridge may be gone.
    void clear();

private:
    struct Entry {
        std::string tag;
        std::weak_ptr<MessageHandler> registered;
    };

    IMessageBridge& bridge_;
    std::vector<Entry> entries_;
};

} // namespace qo::core
