/*
 * Starts the connection probe when the agent is built, without waiting for it; the answer arrives
 * through a shared flag.
 */
#include "Classes/Game/Service/PlatformAgent.hpp"

#include "Classes/App/BuildSettings.hpp"
#include "qo/core/NoAwait.hpp"

namespace {

// Takes the pointer by value, so the coroutine itself keeps the flag alive until it writes.
qo::core::Task<> probe(std::shared_ptr<bool> connected) {
    constexpr float TimeOut = 1;
    *connected = co_await qo::core::Platform::testConnection(dizazavaz::build::ProbeHost, TimeOut);
}

} // namespace

PlatformAgent::PlatformAgent() {
    qo::core::noAwait(probe(connected_));
}

void PlatformAgent::sendFeedback(const std::string& subject, const std::string& body) const {
    Platform::sendMail(dizazavaz::build::FeedbackAddress, subject, body);
}
