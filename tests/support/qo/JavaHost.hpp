#pragma once

#include "platform/stage/base/JavaApp.hpp"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// A message as it crosses the bridge.
struct Message {
    std::string tag;
    std::string text;

    bool operator==(const Message&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const Message& message);
};

/// What the Java side does with a request, in place of the desktop's answer:
///
///     host.answer("PlayBridgeLogIn", Answer::reply("true").late());
///     host.answer("AdMobRewardedAd_show_x", Answer::none().then("AdMobRewardedAd_onClosed_x", "true"));
struct Answer {
    /// Any text, however malformed. For an asynchronous request it goes to the callback tag.
    static Answer reply(std::string text) { return {.text = std::move(text)}; }

    /// Java returns null, and an asynchronous request is never answered.
    static Answer none() { return {}; }

    /// Java throws.
    static Answer thrown() { return {.isThrown = true}; }

    /// Adds an event that follows the reply.
    Answer then(std::string tag, std::string message = "") const;

    /// Holds the asynchronous reply and the events back until `JavaHost::release`.
    Answer late() const;

    std::optional<std::string> text;
    bool isLate = false;
    bool isThrown = false;
    std::vector<Message> events;
};

/// A fresh desktop host on the real Java VM, as the engine's `stage::JavaApp`. The code under test goes on
/// with `PluginManager::initializePlugins`.
///
/// Its destructor calls `PluginManager::shutDown`, so declare it after the engine or scheduler. It then fails
/// the test if the VM has warned about a JNI call, or the desktop host has thrown, as it does for an unknown
/// tag.
///
/// A `pattern` is a tag in which one `*` may stand for any text.
class JavaHost {
public:
    using Messages = std::vector<Message>;

    JavaHost();
    ~JavaHost();

    /// Holds until it is replaced or restored. An exact tag beats a pattern, and a longer pattern a shorter.
    void answer(const std::string& pattern, const Answer& answer);
    void answer(const std::string& pattern, const std::string& reply) {
        answer(pattern, Answer::reply(reply));
    }
    void restore(const std::string& pattern);

    /// Sends what late answers have held back for the requests that match.
    void release(const std::string& pattern = "*");

    /// Sends an event to the native side, from the UI thread.
    void send(const std::string& tag, const std::string& text = "");

    /// Waits until all that the Java side has sent lies in the engine's queue. Call it before each stepped
    /// frame; it returns at once if there is nothing.
    void settle();

    /// Removes and returns, in order, the matching messages from the native side. The plugin manager's own
    /// calls are among them, under "initializePlugins", "setLogLevel", "addPlugin" and "removePlugin".
    Messages takeTraffic(const std::string& pattern = "*");

    /// The same, but only the texts, and of an asynchronous request only the caller's.
    std::vector<std::string> takeTexts(const std::string& pattern);

    /// For runs so long that their traffic would fill the VM's heap.
    void stopRecording();

    /// Removes and returns what the desktop host has thrown.
    std::vector<std::string> takeFaults();

private:
    stage::JavaApp app_;
};

} // namespace support
