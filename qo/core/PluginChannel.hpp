#pragma once

#include "qo/core/IMessageBridge.hpp"

#include <string>

namespace qo::core {

/// The tags of the message bridge that begin with one prefix. Its tasks refer only to the message bridge, so
/// they may outlive the channel and the plugin that owns it.
class PluginChannel {
public:
    PluginChannel(IMessageBridge& bridge, std::string prefix) : bridge_(bridge), prefix_(std::move(prefix)) {}

    IMessageBridge& bridge() const { return bridge_; }
    std::string tag(const std::string& method) const { return prefix_ + method; }

    std::string call(const std::string& method, const std::string& message = "") const;
    Task<std::string> callAsync(const std::string& method, std::string message = "") const;

    /// Calls whose reply is a boolean.
    bool ask(const std::string& method, const std::string& message = "") const;
    Task<bool> askAsync(const std::string& method, std::string message = "") const;

    /// Ends when the reply has come, whatever it says.
    Task<> tellAsync(const std::string& method, std::string message = "") const;

private:
    IMessageBridge& bridge_;
    std::string prefix_;
};

/// Yields what `read` makes of the reply.
template <class Read>
auto readReply(Task<std::string> reply, Read read) -> Task<decltype(read(std::string()))> {
    co_return read(co_await reply);
}

} // namespace qo::core
