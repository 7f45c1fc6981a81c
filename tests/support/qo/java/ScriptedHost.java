package support;

import com.google.gson.Gson;
import com.google.gson.JsonObject;
import com.google.gson.JsonParser;
import com.qo.PluginHost;
import com.qo.UiThread;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import java.util.function.Supplier;
import velmora.host.Activity;
import velmora.host.DesktopHost;
import velmora.host.Outbox;

/**
 * Stands in front of the desktop's host, records its traffic and replaces answers. Driven by JavaHost.cpp.
 */
public final class ScriptedHost implements PluginHost {
    static final class Message {
        String tag;
        String text;

        Message(String tag, String text) {
            this.tag = tag;
            this.text = text;
        }
    }

    /** support::Answer, as JSON. */
    static final class Answer {
        String text;
        boolean isLate;
        boolean isThrown;
        List<Message> events;
    }

    private record Held(String requestTag, List<Message> messages) {}

    private static final Gson GSON = new Gson();
    private static volatile ScriptedHost current;

    private final PluginHost desktop = new DesktopHost(this::post);
    private final Map<String, Answer> answers = new HashMap<>();
    private final List<Held> held = new ArrayList<>();
    private final List<Message> traffic = new ArrayList<>();
    private final List<String> faults = new ArrayList<>();
    private boolean recording = true;
    private volatile boolean unsettled;

    /** Native methods are found only in libraries that Java code has loaded. */
    static void load(String library) {
        System.load(library);
    }

    static Object start() {
        current = new ScriptedHost();
        return new Activity(current);
    }

    static void answer(String pattern, String answer) {
        current.answers.put(pattern, GSON.fromJson(answer, Answer.class));
    }

    static void restore(String pattern) {
        current.answers.remove(pattern);
    }

    static void release(String pattern) {
        List<Held> due = current.held.stream().filter(each -> matches(pattern, each.requestTag())).toList();
        current.held.removeAll(due);
        due.forEach(each -> current.post(each.messages()));
    }

    static void send(String tag, String text) {
        current.post(tag, text);
    }

    static void settle() {
        if (current.unsettled) {
            current.unsettled = false;
            CompletableFuture.runAsync(() -> {}, UiThread::post).join();
        }
    }

    static void stopRecording() {
        current.recording = false;
    }

    static String takeTraffic(String pattern) {
        List<Message> taken = current.traffic.stream().filter(each -> matches(pattern, each.tag)).toList();
        current.traffic.removeIf(each -> matches(pattern, each.tag));
        return GSON.toJson(taken);
    }

    static String takeFaults() {
        String taken = GSON.toJson(current.faults);
        current.faults.clear();
        return taken;
    }

    @Override
    public void initialize(String libraryVersion) {
        forward("initializePlugins", libraryVersion, () -> desktop.initialize(libraryVersion));
    }

    @Override
    public void setLogLevel(int priority) {
        forward("setLogLevel", Integer.toString(priority), () -> desktop.setLogLevel(priority));
    }

    @Override
    public void addPlugin(String name) {
        forward("addPlugin", name, () -> desktop.addPlugin(name));
    }

    @Override
    public void removePlugin(String name) {
        forward("removePlugin", name, () -> desktop.removePlugin(name));
    }

    @Override
    public synchronized String call(String tag, String message) {
        note(tag, message);
        Answer answer = answerFor(tag);
        if (answer == null) {
            return notingFaults(() -> desktop.call(tag, message));
        }
        if (answer.isThrown) {
            throw new IllegalStateException("scripted failure of " + tag);
        }
        String callbackTag = callbackTagOf(message);
        List<Message> messages = new ArrayList<>();
        if (callbackTag != null && answer.text != null) {
            messages.add(new Message(callbackTag, answer.text));
        }
        messages.addAll(answer.events);
        if (answer.isLate) {
            held.add(new Held(tag, messages));
        } else {
            post(messages);
        }
        return callbackTag == null ? answer.text : null;
    }

    /** The exact tag, or else the longest pattern that matches it. */
    private Answer answerFor(String tag) {
        String best = "";
        for (String pattern : answers.keySet()) {
            if (matches(pattern, tag) && pattern.length() > best.length()) {
                best = pattern;
            }
        }
        return answers.getOrDefault(tag, answers.get(best));
    }

    private static boolean matches(String pattern, String tag) {
        int star = pattern.indexOf('*');
        if (star < 0) {
            return tag.equals(pattern);
        }
        return tag.startsWith(pattern.substring(0, star)) &&
            tag.substring(star).endsWith(pattern.substring(star + 1));
    }

    private static String callbackTagOf(String message) {
        if (!message.startsWith("{\"callback_tag\":")) {
            return null;
        }
        JsonObject request = JsonParser.parseString(message).getAsJsonObject();
        return request.get("callback_tag").getAsString();
    }

    private void forward(String tag, String text, Runnable action) {
        note(tag, text);
        notingFaults(() -> {
            action.run();
            return null;
        });
    }

    private String notingFaults(Supplier<String> action) {
        try {
            return action.get();
        } catch (RuntimeException | Error fault) {
            faults.add(fault.toString());
            throw fault;
        }
    }

    private void note(String tag, String text) {
        if (recording) {
            traffic.add(new Message(tag, text));
        }
    }

    private void post(List<Message> messages) {
        messages.forEach(message -> post(message.tag, message.text));
    }

    private void post(String tag, String text) {
        Outbox.NATIVE.send(tag, text);
        unsettled = true;
    }
}
