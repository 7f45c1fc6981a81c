package velmora.host.plugins;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import java.math.BigDecimal;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** Reports go to the debug log, and remote values stay at their defaults. */
final class Firebase {
    /** Any fetch status but 0. */
    private static final int NOT_FETCHED = 1;

    private Firebase() {}

    static void analytics(Answerer plugin) {
        plugin.replyAsync(true, "Initialize");
        plugin.log("SetUserProperty", "TrackScreen", "LogEvent");
    }

    static void crashlytics(Answerer plugin) {
        plugin.replyAsync(true, "Initialize");
        plugin.log("Log");
    }

    static void performance(Answerer plugin) {
        plugin.replyAsync(true, "Initialize");
        plugin.reply(false, "IsDataCollectionEnabled");
        plugin.ignore("SetDataCollectionEnabled");
        plugin.reply(true, "NewTrace");

        Map<List<String>, Long> metrics = new HashMap<>();
        String stem = "FirebasePerformance_";
        plugin.onNamed(stem + "start_", (trace, none) -> "");
        plugin.onNamed(stem + "stop_", (trace, none) -> "");
        plugin.actNamed(stem + "putMetric_",
                        (trace, change) -> metrics.put(metricOf(trace, change), amountOf(change)));
        plugin.actNamed(
            stem + "incrementMetric_",
            (trace, change) -> metrics.merge(metricOf(trace, change), amountOf(change), Long::sum));
        plugin.onNamed(stem + "getLongMetric_",
                       (trace, key) -> metrics.getOrDefault(List.of(trace, key), 0L));
    }

    static void remoteConfig(Answerer plugin) {
        plugin.replyAsync(true, "Initialize");
        plugin.replyAsync("", "SetSettings");
        plugin.replyAsync(NOT_FETCHED, "Fetch");
        plugin.replyAsync(false, "Activate");

        Map<String, String> values = new HashMap<>();
        plugin.onAsync("SetDefaults", message -> {
            JsonObject defaults = Json.parse(message).getAsJsonObject("defaults");
            values.clear();
            for (Map.Entry<String, JsonElement> entry : defaults.entrySet()) {
                if (entry.getValue().isJsonPrimitive()) {
                    values.put(entry.getKey(), entry.getValue().getAsString());
                }
            }
            return "";
        });
        plugin.on("GetString", key -> values.getOrDefault(key, ""));
        plugin.on("GetBool", key -> "true".equals(values.get(key)));
        plugin.on("GetLong", key -> numberOf(values.getOrDefault(key, "")).longValue());
        plugin.on("GetDouble", key -> numberOf(values.getOrDefault(key, "")).doubleValue());
    }

    private static List<String> metricOf(String trace, String change) {
        return List.of(trace, Json.parse(change).get("key").getAsString());
    }

    private static long amountOf(String change) {
        return Json.parse(change).get("value").getAsLong();
    }

    /** The native side needs a number, so a value that is missing or is none counts as 0. */
    private static BigDecimal numberOf(String value) {
        try {
            return new BigDecimal(value);
        } catch (NumberFormatException notANumber) {
            return BigDecimal.ZERO;
        }
    }
}
