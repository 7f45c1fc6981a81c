/*
 * Passes log-in, achievements and leaderboards on to the plugin's channel as named messages, with
 * arguments as JSON objects. The log-in state is asked for and answered at once, logging in and
 * out answer through a task, and the rest return nothing, so their caller gets no result.
 */
#include "qo/play/Bridge.hpp"

#include <nlohmann/json.hpp>

namespace qo::play {

using nlohmann::json;

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : PluginBridge(PluginName, bridge, logger, destroyer) {}

bool Bridge::isLoggedIn() const {
    return channel_.ask("IsLoggedIn");
}

core::Task<bool> Bridge::logIn(bool silently) {
    // The channel's task is returned as it is, without being awaited here.
    return channel_.askAsync("LogIn", json{{"silently", silently}}.dump());
}

core::Task<bool> Bridge::logOut() {
    return channel_.askAsync("LogOut");
}

void Bridge::showAchievements() {
    channel_.call("ShowAchievements");
}

void Bridge::incrementAchievement(const std::string& achievementId, double increment) {
    // JSON has no infinity or NaN, so dump() would write such an increment as null.
    channel_.call("IncrementAchievement",
                  json{{"achievement_id", achievementId}, {"increment", increment}}.dump());
}

void Bridge::unlockAchievement(const std::string& achievementId) {
    channel_.call("UnlockAchievement", json{{"achievement_id", achievementId}}.dump());
}

void Bridge::showLeaderboard(const std::string& leaderboardId) {
    channel_.call("ShowLeaderboard", json{{"leaderboard_id", leaderboardId}}.dump());
}

void Bridge::showAllLeaderboards() {
    channel_.call("ShowAllLeaderboards");
}

void Bridge::submitScore(const std::string& leaderboardId, std::int64_t score) {
    // Written as a whole number with all its digits. A receiver that reads numbers as doubles
    // loses exactness above 2^53.
    channel_.call("SubmitScore", json{{"leaderboard_id", leaderboardId}, {"score", score}}.dump());
}

} // namespace qo::play
