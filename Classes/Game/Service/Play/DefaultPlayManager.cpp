/*
 * Passes scores and leaderboard requests on to a plugin bridge. The bridge is made in
 * initialize(), which has to run first, since even the login check goes through it.
 */
#include "Classes/Game/Service/Play/DefaultPlayManager.hpp"

#include "Classes/App/BuildSettings.hpp"
#include "qo/core/NoAwait.hpp"
#include "qo/core/PluginManager.hpp"

using dizazavaz::build::LeaderboardId;

qo::core::Task<bool> DefaultPlayManager::initialize() {
    plugin_ = qo::core::PluginManager::createPlugin<qo::play::IBridge>();
    co_return true;
}

void DefaultPlayManager::destroy() {
    // Null if initialize() never ran; there is then nothing to destroy.
    if (plugin_ != nullptr) {
        plugin_->destroy();
    }
}

void DefaultPlayManager::submitScore(std::int64_t score) {
    if (isLoggedIn()) {
        plugin_->submitScore(LeaderboardId, score);
    }
}

void DefaultPlayManager::showLeaderboard() {
    if (isLoggedIn()) {
        plugin_->showLeaderboard(LeaderboardId);
    } else {
        // This method is no coroutine, so it does not await the login's outcome.
        qo::core::noAwait(logInAndShowLeaderboard());
    }
}

qo::core::Task<> DefaultPlayManager::logInAndShowLeaderboard() {
    if (co_await logIn()) {
        plugin_->showLeaderboard(LeaderboardId);
    }
}
