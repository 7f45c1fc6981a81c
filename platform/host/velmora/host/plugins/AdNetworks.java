package velmora.host.plugins;

import velmora.host.Stage;

/** Networks that start and make ads, but never have one to show. */
final class AdNetworks {
    private static final int NO_FILL_CODE = 3;
    private static final String NO_FILL = "No fill";
    private static final String FAILURE = Json.object("code", NO_FILL_CODE, "message", NO_FILL);

    private AdNetworks() {}

    static void adColony(Answerer plugin) {
        plugin.replyAsync(true, "Initialize");
    }

    static void adMob(Answerer plugin) {
        plugin.replyAsync(true, "Initialize");
        plugin.reply("", "GetEmulatorTestDeviceHash");
        plugin.ignore("AddTestDevice", "OpenTestSuite");
        bannerSizes(plugin, "3");
        ads(plugin, "AdMob", "BannerAd", "NativeAd", "AppOpenAd", "InterstitialAd", "RewardedInterstitialAd",
            "RewardedAd");
    }

    static void facebookAds(Answerer plugin) {
        plugin.replyAsync(true, "Initialize");
        plugin.reply("", "GetTestDeviceHash");
        plugin.ignore("AddTestDevice", "ClearTestDevices");
        bannerSizes(plugin, "3");
        ads(plugin, "Facebook", "BannerAd", "NativeAd", "InterstitialAd", "RewardedAd");
    }

    static void ironSource(Answerer plugin) {
        plugin.replyAsync(true, "Initialize");
        bannerSizes(plugin, "2");
        ads(plugin, "IronSource", "BannerAd");
        plugin.reply(false, "HasInterstitialAd", "HasRewardedAd");
        plugin.act("LoadInterstitialAd", none -> plugin.sendEvent("OnInterstitialAdFailedToLoad", FAILURE));
        plugin.act("ShowInterstitialAd", id -> plugin.sendEvent("OnInterstitialAdFailedToShow", FAILURE));
        plugin.act("ShowRewardedAd", id -> plugin.sendEvent("OnRewardedAdFailedToShow", FAILURE));
    }

    static void appLovin(Answerer plugin) {
        plugin.replyAsync(true, "Initialize");
        plugin.ignore("SetVerboseLogging", "SetMuted");
        plugin.reply(false, "HasInterstitialAd", "HasRewardedAd");
        plugin.act("LoadInterstitialAd", none -> plugin.sendEvent("OnInterstitialAdFailedToLoad", FAILURE));
        plugin.act("LoadRewardedAd", none -> plugin.sendEvent("OnRewardedAdFailedToLoad", FAILURE));
        // This network has no event for a failed show, and a show that never ended would block all others.
        plugin.act("ShowInterstitialAd", none -> plugin.sendEvent("OnInterstitialAdClosed", ""));
        plugin.act("ShowRewardedAd", none -> plugin.sendEvent("OnRewardedAdClosed", "false"));
    }

    static void unityAds(Answerer plugin) {
        plugin.replyAsync(true, "Initialize");
        plugin.ignore("SetDebugModeEnabled");
        bannerSizes(plugin, null);
        ads(plugin, "Unity", "BannerAd");
        plugin.reply(false, "HasRewardedAd");
        plugin.replyAsync(false, "LoadRewardedAd");
        plugin.act("ShowRewardedAd", id -> plugin.sendEvent("OnFailedToShow", failureOf(id)));
    }

    static void vungle(Answerer plugin) {
        plugin.replyAsync(true, "Initialize");
        plugin.reply(false, "HasRewardedAd");
        plugin.act("LoadRewardedAd", id -> plugin.sendEvent("OnFailedToLoad", failureOf(id)));
        plugin.act("ShowRewardedAd", id -> plugin.sendEvent("OnFailedToShow", failureOf(id)));
    }

    /** The kinds of ad that talk on tags of their own, such as AdMobBannerAd_load_id. */
    private static void ads(Answerer plugin, String network, String... kinds) {
        plugin.reply(true, "DestroyAd");
        for (String kind : kinds) {
            String ad = network + kind + "_";
            plugin.reply(true, "Create" + kind);
            plugin.onNamed(ad + "isLoaded_", (id, none) -> false);
            plugin.actNamed(ad + "load_", (id, none) -> plugin.send(ad + "onFailedToLoad_" + id, FAILURE));
            plugin.actNamed(ad + "show_", (id, none) -> plugin.send(ad + "onFailedToShow_" + id, FAILURE));
            for (String placement : new String[] {"setPosition_", "setSize_", "setVisible_"}) {
                plugin.onNamed(ad + placement, (id, value) -> "");
            }
        }
    }

    /** Every code but the network's rectangle, if it has one, is the standard banner. */
    private static void bannerSizes(Answerer plugin, String rectangleCode) {
        plugin.on("GetBannerAdSize",
                  code -> code.equals(rectangleCode) ? inPixels(300, 250) : inPixels(320, 50));
    }

    private static String inPixels(int width, int height) {
        float density = Stage.density();
        return Json.size(Math.round(width * density), Math.round(height * density));
    }

    private static String failureOf(String adId) {
        return Json.object("ad_id", adId, "message", NO_FILL);
    }
}
