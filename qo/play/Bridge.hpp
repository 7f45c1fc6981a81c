/*
 * Implements the play interface over the channel of PluginBridge. It adds no data of its own, so
 * the log-in state is not cached here and each question goes to the channel.
 */
#pragma once

#include "qo/core/PluginBridge.hpp"
#include "qo/play/IBridge.hpp"

namespace qo::play {

class Bridge final : public IBridge, public core::PluginBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    bool isLoggedIn() const override;
    // The outcome is known only once the returned task is awaited.
    core::Task<bool> logIn(bool silently) override;
    core::Task<bool> logOut() override;
    void showAchievements() override;
    void incrementAchievement(const std::string& achievementId, double increment) override;
    void unlockAchievement(const std::string& achievementId) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void showAllLeaderboards() override;
    void submitScore(const std::string& leaderboardId, std::int64_t score) override;
};

} // namespace qo::play
