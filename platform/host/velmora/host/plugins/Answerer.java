package velmora.host.plugins;

import com.google.gson.JsonObject;
import java.util.HashMap;
import java.util.Map;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.Consumer;
import java.util.function.Function;
import velmora.host.Log;
import velmora.host.Outbox;

/** One plugin's table of tags. A tag is the plugin's prefix and a method; a reply is sent as its text. */
public final class Answerer {
    private final String prefix;
    private final Outbox outbox;
    private final Log log;
    private final Map<String, Function<String, Object>> byTag = new HashMap<>();
    private final Map<String, BiFunction<String, String, Object>> byStem = new HashMap<>();

    Answerer(String prefix, Outbox outbox, Log log) {
        this.prefix = prefix;
        this.outbox = outbox;
        this.log = log;
    }

    public boolean knows(String tag) {
        return byTag.containsKey(tag) || stemOf(tag) != null;
    }

    public String answer(String tag, String message) {
        Function<String, Object> answer = byTag.get(tag);
        if (answer != null) {
            return answer.apply(message).toString();
        }
        String stem = stemOf(tag);
        if (stem == null) {
            throw new IllegalArgumentException("no plugin answers the tag " + tag);
        }
        return byStem.get(stem).apply(tag.substring(stem.length()), message).toString();
    }

    void on(String method, Function<String, Object> answer) {
        byTag.put(prefix + method, answer);
    }

    /** The request comes wrapped with a callback tag, to which the reply goes. */
    void onAsync(String method, Function<String, Object> answer) {
        act(method, text -> {
            JsonObject request = Json.parse(text);
            Object reply = answer.apply(request.get("message").getAsString());
            outbox.send(request.get("callback_tag").getAsString(), reply.toString());
        });
    }

    /** For a method whose reply is not read. */
    void act(String method, Consumer<String> action) {
        on(method, message -> {
            action.accept(message);
            return "";
        });
    }

    void reply(Object reply, String... methods) {
        for (String method : methods) {
            on(method, message -> reply);
        }
    }

    void replyAsync(Object reply, String... methods) {
        for (String method : methods) {
            onAsync(method, message -> reply);
        }
    }

    /** For what has no meaning here, and for keys and tokens, which do not belong in a log. */
    void ignore(String... methods) {
        reply("", methods);
    }

    void log(String... methods) {
        for (String method : methods) {
            act(method, message -> log.debug(prefix + method + " " + message));
        }
    }

    /**
     * For the tags that are a whole stem and then the name of an ad or a trace. Gets that and the message.
     */
    void onNamed(String stem, BiFunction<String, String, Object> answer) {
        byStem.put(stem, answer);
    }

    void actNamed(String stem, BiConsumer<String, String> action) {
        onNamed(stem, (name, message) -> {
            action.accept(name, message);
            return "";
        });
    }

    void sendEvent(String method, String message) {
        send(prefix + method, message);
    }

    void send(String tag, String message) {
        outbox.send(tag, message);
    }

    /** A stem ends at the tag's second underscore; the name after it may hold more. */
    private String stemOf(String tag) {
        String stem = tag.substring(0, tag.indexOf('_', tag.indexOf('_') + 1) + 1);
        return byStem.containsKey(stem) ? stem : null;
    }
}
