package com.qo;

import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/** Stands for a phone's main thread. Jobs run one at a time, in the order in which they fall due. */
public final class UiThread extends Thread {
    private static final ScheduledExecutorService JOBS =
        Executors.newSingleThreadScheduledExecutor(UiThread::new);

    private UiThread(Runnable loop) {
        super(loop, "ui");
        setDaemon(true);
    }

    public static boolean isCurrent() {
        return currentThread() instanceof UiThread;
    }

    public static void post(Runnable job) {
        postDelayed(job, 0);
    }

    public static void postDelayed(Runnable job, float seconds) {
        JOBS.schedule(() -> runReporting(job), (long)(seconds * 1e9), TimeUnit.NANOSECONDS);
    }

    /** The executor would keep a failure to itself. */
    private static void runReporting(Runnable job) {
        try {
            job.run();
        } catch (RuntimeException | Error failure) {
            failure.printStackTrace();
        }
    }
}
