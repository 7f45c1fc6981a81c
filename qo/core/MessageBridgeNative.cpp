/*
 * Routes texts between native code and the Java side by tag. Outgoing calls go through
 * MessageBridgeUtils, and incoming ones reach callNative, which looks up the handler. An
 * asynchronous call combines the two: it registers a one-time handler under a fresh tag, sends
 * that tag along, and resumes its waiter when the reply arrives under it.
 */
#include "qo/core/MessageBridgeNative.hpp"

#include "qo/core/LambdaAwaiter.hpp"
#include "qo/core/jni/MessageBridgeUtils.hpp"

#include <nlohmann/json.hpp>

namespace qo::core {

void MessageBridgeNative::registerHandler(MessageHandler handler, const std::string& tag) {
    if (!handlers_.try_emplace(tag, std::move(handler)).second) {
        throw std::runtime_error("Failed to register handler: " + tag);
    }
}

void MessageBridgeNative::deregisterHandler(const std::string& tag) {
    // The entry leaves the map before its handler is destroyed, so whatever the captures do then
    // no longer finds the tag.
    if (handlers_.extract(tag).empty()) {
        throw std::runtime_error("Failed to deregister handler: " + tag);
    }
}

std::string MessageBridgeNative::call(const std::string& tag, const std::string& message) {
    return MessageBridgeUtils::call(tag, message);
}

Task<std::string> MessageBridgeNative::callAsync(std::string tag, std::string message) {
    co_return co_await LambdaAwaiter<std::string>(
        [&](auto resolve) { sendRequest(tag, message, std::move(resolve)); });
}

void MessageBridgeNative::sendRequest(const std::string& tag, const std::string& message,
                                      MessageHandler onReply) {
    // With the tag "Load" and the counter at 3, the reply is expected under "Load3".
    const std::string callbackTag = tag + std::to_string(callbackCounter_++);
    const std::string request = nlohmann::json{{"callback_tag", callbackTag}, {"message", message}}.dump();
    registerHandler(
        [this, callbackTag, onReply = std::move(onReply)](const std::string& reply) {
            // Done first, so the one-time tag is gone before onReply lets the waiter run on.
            deregisterHandler(callbackTag);
            onReply(reply);
        },
        callbackTag);
    // Sent last, so that the handler is in place even if the reply arrives during the call.
    call(tag, request);
}

void MessageBridgeNative::callNative(const std::string& tag, const std::string& message) {
    const auto found = handlers_.find(tag);
    if (found == handlers_.end()) {
        logger_.error("%s: tag %s doesn't exist!", __PRETTY_FUNCTION__, tag.c_str());
        throw UnknownTag("Failed to call handler: " + tag);
    }
    // Copied, because a handler that deregisters itself would otherwise destroy the function that
    // is running.
    const MessageHandler handler = found->second;
    handler(message);
}

// Requests still waiting for a reply are not resumed by this.
void MessageBridgeNative::clear() {
    // Emptied before any handler is destroyed, since what one has captured may use the bridge.
    const auto dropped = std::exchange(handlers_, {});
}

} // namespace qo::core
