package velmora.host;

import com.qo.PluginHost;

/** Stands for the phone app's activity: the engine holds it, and the library hands it back to us. */
public record Activity(PluginHost pluginHost) implements PluginHost.Owner {}
