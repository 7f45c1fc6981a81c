package velmora.host.plugins;

import velmora.host.Log;
import velmora.host.Outbox;

/** Makes the answerer of each plugin name. */
public final class Plugins {
    private Plugins() {}

    /** The one answerer that is there without being added. */
    public static Answerer platform(Outbox outbox, Log log) {
        Answerer answerer = new Answerer("Platform_", outbox, log);
        Platform.define(answerer);
        return answerer;
    }

    /** Loads the classes that every plugin's first answer needs. */
    public static void warmUp() {
        Json.parse(Json.size(0, 0));
    }

    public static Answerer create(String name, Outbox outbox, Log log) {
        Answerer plugin = new Answerer(name + "Bridge", outbox, log);
        switch (name) {
        case "AdColony" -> AdNetworks.adColony(plugin);
        case "AdMob" -> AdNetworks.adMob(plugin);
        case "AppLovin" -> AdNetworks.appLovin(plugin);
        case "FacebookAds" -> AdNetworks.facebookAds(plugin);
        case "IronSource" -> AdNetworks.ironSource(plugin);
        case "UnityAds" -> AdNetworks.unityAds(plugin);
        case "Vungle" -> AdNetworks.vungle(plugin);
        case "FirebaseAnalytics" -> Firebase.analytics(plugin);
        case "FirebaseCrashlytics" -> Firebase.crashlytics(plugin);
        case "FirebasePerformance" -> Firebase.performance(plugin);
        case "FirebaseRemoteConfig" -> Firebase.remoteConfig(plugin);
        case "Adjust" -> Services.adjust(plugin);
        case "AppsFlyer" -> Services.appsFlyer(plugin);
        case "Facebook" -> Services.facebook(plugin);
        case "Notification" -> Services.notification(plugin);
        case "Play" -> Services.play(plugin);
        default -> throw new IllegalArgumentException("there is no plugin called " + name);
        }
        return plugin;
    }
}
