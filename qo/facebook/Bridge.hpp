/*
 * Joins the Facebook interface to the shared plugin base, whose channel carries the operations.
 */
#pragma once

#include "qo/core/PluginBridge.hpp"
#include "qo/facebook/IBridge.hpp"

namespace qo::facebook {

class Bridge final : public IBridge, public core::PluginBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    bool isLoggedIn() const override;
    // Like the other operations with arguments, this is no coroutine: it writes them to JSON
    // before it returns the task, so the references need to last only for the call.
    core::Task<LoginResult> logIn(const std::vector<std::string>& permissions) override;
    core::Task<> logOut() override;
    std::shared_ptr<IAccessToken> getAccessToken() const override;
    core::Task<GraphResult> graphRequest(const GraphRequest& request) override;
    core::Task<ShareResult> shareContent(ShareType type, const std::string& content) override;
};

} // namespace qo::facebook
