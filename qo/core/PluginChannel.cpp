/*
 * Sends messages under the prefix plus the method's name and converts the replies: `ask` and its
 * asynchronous variants build on `call` and `callAsync`.
 */
#include "qo/core/PluginChannel.hpp"

#include "qo/core/Text.hpp"

namespace qo::core {

std::string PluginChannel::call(const std::string& method, const std::string& message) const {
    return bridge_.call(tag(method), message);
}

Task<std::string> PluginChannel::callAsync(const std::string& method, std::string message) const {
    return bridge_.callAsync(tag(method), std::move(message));
}

bool PluginChannel::ask(const std::string& method, const std::string& message) const {
    return toBool(call(method, message));
}

Task<bool> PluginChannel::askAsync(const std::string& method, std::string message) const {
    // The tag is built before `readReply` starts, and that coroutine's frame owns the reply task,
    // so nothing in it refers to `this`.
    return readReply(callAsync(method, std::move(message)), toBool);
}

Task<> PluginChannel::tellAsync(const std::string& method, std::string message) const {
    return readReply(callAsync(method, std::move(message)), [](const std::string&) {});
}

} // namespace qo::core
