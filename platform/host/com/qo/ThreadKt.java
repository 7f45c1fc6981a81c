package com.qo;

/** The native library looks these names and signatures up: see docs/bridge.md. */
public final class ThreadKt {
    private ThreadKt() {}

    public static boolean qo_isMainThread() {
        return UiThread.isCurrent();
    }

    /** Returns false: the job has been posted, not run. */
    public static boolean qo_runOnMainThread() {
        UiThread.post(ThreadKt::qo_runOnMainThreadCallback);
        return false;
    }

    public static void qo_runOnMainThreadDelayed(int id, float seconds) {
        UiThread.postDelayed(() -> qo_runOnMainThreadDelayedCallback(id), seconds);
    }

    public static native void qo_runOnMainThreadCallback();

    public static native void qo_runOnMainThreadDelayedCallback(int id);
}
