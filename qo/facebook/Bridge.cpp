/*
 * Implements the Facebook plugin as messages on its channel, with arguments packed as JSON and
 * replies parsed into result structs. Log-in and log-out use the channel's asynchronous calls.
 * Graph requests and shares use its plain call, wrapped in a coroutine so that callers get a task
 * there too. The log-in state and the token are asked for directly.
 */
#include "qo/facebook/Bridge.hpp"

#include "qo/facebook/AccessToken.hpp"

#include <nlohmann/json.hpp>

namespace qo::facebook {
namespace {

using nlohmann::json;

// All three keys are required, also after a success: a reply without "errorMessage" throws rather
// than giving an empty text.
DialogResult readDialogResult(const std::string& reply) {
    const json result = json::parse(reply);
    return {result.at("successful").get<bool>(), result.at("canceled").get<bool>(),
            result.at("errorMessage").get<std::string>()};
}

GraphResult readGraphResult(const std::string& reply) {
    const json result = json::parse(reply);
    return {result.at("successful").get<bool>(), result.at("response").get<std::string>(),
            result.at("errorMessage").get<std::string>()};
}

/// The Java side answers graph requests and shares in the call itself, not on a callback tag.
core::Task<std::string> callWhenAwaited(core::PluginChannel channel, std::string method,
                                        std::string message) {
    // The coroutine took its parameters by value, so its frame keeps them after the caller's
    // temporaries are gone.
    co_return channel.call(method, message);
}

} // namespace

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : PluginBridge(PluginName, bridge, logger, destroyer) {
    // Nothing depends on the profile, but an event without a listener is logged as an error.
    listen("OnProfileChanged", [] {});
    // Comes after listen, so that an event this sets off already finds its listener.
    channel_.call("RegisterNotifications");
}

bool Bridge::isLoggedIn() const {
    return channel_.ask("IsLoggedIn");
}

core::Task<LoginResult> Bridge::logIn(const std::vector<std::string>& permissions) {
    // For the single permission "email" the message is {"permissions":["email"]}; an empty list is
    // still sent, as [].
    return core::readReply(channel_.callAsync("LogIn", json{{"permissions", permissions}}.dump()),
                           readDialogResult);
}

core::Task<> Bridge::logOut() {
    return channel_.tellAsync("LogOut");
}

std::shared_ptr<IAccessToken> Bridge::getAccessToken() const {
    const std::string reply = channel_.call("GetAccessToken");
    // An empty reply means that there is no token, and parsing it would throw. Any other reply has
    // to be a complete token.
    return reply.empty() ? nullptr : std::make_shared<AccessToken>(reply);
}

core::Task<GraphResult> Bridge::graphRequest(const GraphRequest& request) {
    return core::readReply(callWhenAwaited(channel_, "GraphRequest", request.toString()), readGraphResult);
}

core::Task<ShareResult> Bridge::shareContent(ShareType type, const std::string& content) {
    // The enum is written as its underlying number, so a type of 2 gives {"type":2,"url":...}. The
    // content goes out under "url" whatever the type.
    const json request{{"type", type}, {"url", content}};
    return core::readReply(callWhenAwaited(channel_, "ShareContent", request.dump()), readDialogResult);
}

} // namespace qo::facebook
