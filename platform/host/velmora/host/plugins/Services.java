package velmora.host.plugins;

/** Accounts, attribution and notifications: nobody can sign in, and reports go to the debug log. */
final class Services {
    private static final String UNAVAILABLE = "Not available on the desktop";

    private Services() {}

    static void play(Answerer plugin) {
        plugin.reply(false, "IsLoggedIn");
        plugin.replyAsync(false, "LogIn");
        plugin.replyAsync(true, "LogOut");
        plugin.log("ShowAchievements", "IncrementAchievement", "UnlockAchievement", "ShowLeaderboard",
                   "ShowAllLeaderboards", "SubmitScore");
    }

    static void facebook(Answerer plugin) {
        String refusal = Json.object("canceled", false, "errorMessage", UNAVAILABLE, "successful", false);
        plugin.ignore("RegisterNotifications");
        plugin.reply(false, "IsLoggedIn");
        plugin.reply("", "GetAccessToken");
        plugin.replyAsync(refusal, "LogIn");
        plugin.reply(refusal, "ShareContent");
        plugin.replyAsync("", "LogOut");
        plugin.reply(Json.object("errorMessage", UNAVAILABLE, "response", "", "successful", false),
                     "GraphRequest");
    }

    static void notification(Answerer plugin) {
        plugin.log("Schedule", "Unschedule", "ClearAll");
    }

    static void adjust(Answerer plugin) {
        plugin.ignore("Initialize", "SetEnabled", "SetPushToken");
        plugin.replyAsync("", "GetAdvertisingIdentifier");
        plugin.reply("", "GetDeviceIdentifier");
        plugin.log("TrackEvent");
    }

    static void appsFlyer(Answerer plugin) {
        plugin.ignore("Initialize", "StartTracking", "SetDebugEnabled", "SetStopTracking");
        plugin.reply("", "GetDeviceId");
        plugin.log("TrackEvent");
    }
}
