/*
 * Declares the log-in, the achievements and the leaderboards that callers use without knowing the
 * class behind them. Log-in and log-out finish later, through a task, while isLoggedIn() answers
 * directly.
 */
#pragma once

#include "qo/core/IPlugin.hpp"
#include "qo/core/Task.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace qo::play {

class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "Play";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual bool isLoggedIn() const = 0;

    /// A silent log-in shows the player nothing, and so fails where it would have to ask.
    virtual core::Task<bool> logIn(bool silently) = 0;
    virtual core::Task<bool> logOut() = 0;

    // The calls from here on return nothing, so a caller cannot tell from them whether the request
    // succeeded.
    virtual void showAchievements() = 0;
    virtual void incrementAchievement(const std::string& achievementId, double increment) = 0;
    virtual void unlockAchievement(const std::string& achievementId) = 0;

    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void showAllLeaderboards() = 0;
    virtual void submitScore(const std::string& leaderboardId, std::int64_t score) = 0;
};

} // namespace qo::play
