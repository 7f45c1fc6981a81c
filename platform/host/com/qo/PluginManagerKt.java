package com.qo;

/** The native library looks these names and signatures up: see docs/bridge.md. */
public final class PluginManagerKt {
    private static volatile Object activity;
    private static volatile PluginHost host;

    private PluginManagerKt() {}

    public static void qo_staticSetActivity(Object newActivity) {
        activity = newActivity;
        if (newActivity instanceof PluginHost.Owner owner) {
            host = owner.pluginHost();
        }
    }

    public static Object qo_staticGetActivity() {
        return activity;
    }

    public static void qo_staticInitializePlugins(String version) {
        host().initialize(version);
    }

    public static void qo_staticSetLogLevel(int priority) {
        host().setLogLevel(priority);
    }

    public static void qo_staticAddPlugin(String name) {
        host().addPlugin(name);
    }

    public static void qo_staticRemovePlugin(String name) {
        host().removePlugin(name);
    }

    /** Hands a message to the native side, which handles it at its next frame. Any thread may call this. */
    public static native void qo_callNativeInternal(String tag, String message);

    public static PluginHost host() {
        if (host == null) {
            throw new IllegalStateException("no activity has brought a plugin host");
        }
        return host;
    }
}
