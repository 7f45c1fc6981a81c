#pragma once

#include "qo/core/Task.hpp"

#include <functional>
#include <string>

namespace qo::core {

using MessageHandler = std::function<void(const std::string& message)>;

/// The one channel to and from the Java side: texts under tags (see docs/bridge.md). Engine thread only.
class IMessageBridge {
public:
    virtual ~IMessageBridge() = default;

    /// Throws `std::runtime_error` if the tag has a handler, which stays.
    virtual void registerHandler(MessageHandler handler, const std::string& tag) = 0;

    /// Throws `std::runtime_error` if the tag has no handler.
    virtual void deregisterHandler(const std::string& tag) = 0;

    /// Waits for the reply, which is empty if the Java side gave none or failed. Throws `std::range_error`
    /// for a text that is not UTF-8.
    virtual std::string call(const std::string& tag, const std::string& message = "") = 0;

    /// Sends when awaited, and yields the reply. There is no time-out: race it against a `Delay`.
    virtual Task<std::string> callAsync(std::string tag, std::string message = "") = 0;

    /// Runs the tag's handler, which may deregister itself. Logs and throws `std::runtime_error` if it has
    /// none.
    virtual void callNative(const std::string& tag, const std::string& message) = 0;
};

} // namespace qo::core
