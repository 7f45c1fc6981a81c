#pragma once

#include "qo/core/IPlugin.hpp"
#include "qo/core/Task.hpp"
#include "qo/facebook/GraphRequest.hpp"
#include "qo/facebook/IAccessToken.hpp"
#include "qo/facebook/Results.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace qo::facebook {

/// A code of the Java side's.
enum class ShareType : std::int32_t {};

/// Log-in and sharing. An operation throws the JSON library's error if its reply is malformed.
class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "Facebook";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual bool isLoggedIn() const = 0;
    virtual core::Task<LoginResult> logIn(const std::vector<std::string>& permissions) = 0;
    virtual core::Task<> logOut() = 0;

    /// The token as it is now; null when nobody is logged in.
    virtual std::shared_ptr<IAccessToken> getAccessToken() const = 0;

    virtual core::Task<GraphResult> graphRequest(const GraphRequest& request) = 0;
    virtual core::Task<ShareResult> shareContent(ShareType type, const std::string& content) = 0;
};

} // namespace qo::facebook
