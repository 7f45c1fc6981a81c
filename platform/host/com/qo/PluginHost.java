package com.qo;

/** What answers the native library. Its methods are called on the engine's thread. */
public interface PluginHost {
    /** An activity that brings its own host. */
    interface Owner {
        PluginHost pluginHost();
    }

    void initialize(String libraryVersion);

    void setLogLevel(int priority);

    void addPlugin(String name);

    void removePlugin(String name);

    /** Returns the reply, or null for none. */
    String call(String tag, String message);
}
