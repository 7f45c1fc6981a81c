package velmora.host;

/** Writes to the engine's log, whose own threshold applies after this one. */
public final class Log {
    private static final int DEBUG = 3;

    private int threshold;

    void setThreshold(int priority) {
        threshold = priority;
    }

    public void debug(String message) {
        if (DEBUG >= threshold) {
            Stage.log(DEBUG, message);
        }
    }
}
