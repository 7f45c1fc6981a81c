package com.qo.internal;

import com.qo.PluginManagerKt;

/** The native library looks this name and signature up: see docs/bridge.md. */
public final class MessageBridgeKt {
    private MessageBridgeKt() {}

    public static String qo_staticCall(String tag, String message) {
        return PluginManagerKt.host().call(tag, message);
    }
}
