/*
 * Gives network bridges what they have in common: failure events split into code and message, and
 * access to the display helper that the networks share.
 */
#include "qo/ads/NetworkBridge.hpp"

#include "qo/ads/AdError.hpp"
#include "qo/ads/MediationManager.hpp"

namespace qo::ads {

NetworkBridge::NetworkBridge(const std::string& pluginName, std::string network, core::IMessageBridge& bridge,
                             core::ILogger& logger, const Destroyer& destroyer)
    : PluginBridge(pluginName, bridge, logger, destroyer),
      network_(std::move(network)),
      displayer_(MediationManager::getInstance().getAdDisplayer()) {}

void NetworkBridge::listenForFailure(const std::string& event, FailureListener listener) {
    // The listener moves into the closure, which also holds a bare `this` for the logger, so the
    // bridge must outlive the registration.
    listen(event, [this, listener = std::move(listener)](const std::string& text) {
        const auto [code, message] = AdError::read(text, logger_);
        listener(code, message);
    });
}

void NetworkBridge::endAnyShow(AdResult result) {
    // Resumes whoever waits for the show, inside this call. With no show running it does nothing.
    displayer_->resolve(result);
}

} // namespace qo::ads
