#pragma once

#include "qo/core/ILogger.hpp"
#include "qo/core/IMessageBridge.hpp"

#include <cstdint>
#include <stdexcept>
#include <unordered_map>

namespace qo::core {

/// What `callNative` throws, once it has logged it, for a tag that has no handler.
struct UnknownTag : std::runtime_error {
    using runtime_error::runtime_error;
};

class MessageBridgeNative : public IMessageBridge {
public:
    explicit MessageBridgeNative(ILogger& logger) : logger_(logger) {}

    void registerHandler(MessageHandler handler, const std::string& tag) override;
    void deregisterHandler(const std::string& tag) override;
    std::string call(const std::string& tag, const std::string& message = "") override;
    Task<std::string> callAsync(std::string tag, std::string message = "") override;
    void callNative(const std::string& tag, const std::string& message) override;

    /// Forgets every handler. Callback tags count on, so that no late reply can answer a later request.
    void clear();

private:
    void sendRequest(const std::string& tag, const std::string& message, MessageHandler onReply);

    ILogger& logger_;
    std::unordered_map<std::string, MessageHandler> handlers_;
    std::int32_t callbackCounter_ = 0;
};

} // namespace qo::core
