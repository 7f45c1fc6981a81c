package velmora.host;

import com.qo.PluginManagerKt;
import com.qo.UiThread;

/** Where events and the replies to asynchronous requests go. */
public interface Outbox {
    /** To the native side, by way of the UI thread, as on a phone. */
    Outbox NATIVE =
        (tag, message) -> UiThread.post(() -> PluginManagerKt.qo_callNativeInternal(tag, message));

    void send(String tag, String message);
}
