package velmora.host;

import static java.nio.charset.StandardCharsets.UTF_8;

/**
 * What a phone's system would offer, and here only the engine has. Apart from the log, engine thread only.
 */
public final class Stage {
    private Stage() {}

    /** In pixels; 0 while there is no window. */
    public static native int frameWidth();

    public static native int frameHeight();

    /** The window stands for the screen of a phone, whose shorter side is 360 density-independent pixels. */
    public static float density() {
        int shorterSide = Math.min(frameWidth(), frameHeight());
        return shorterSide > 0 ? shorterSide / 360f : 1;
    }

    /** False if no program of the user's took the address. */
    public static boolean openUrl(String url) {
        return openUrl(url.getBytes(UTF_8));
    }

    static void log(int priority, String message) {
        log(priority, message.getBytes(UTF_8));
    }

    private static native boolean openUrl(byte[] url);

    private static native void log(int priority, byte[] message);
}
