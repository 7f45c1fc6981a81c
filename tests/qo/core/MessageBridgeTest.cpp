/*
 * Follows messages across the bridge in both directions. A synchronous call returns its reply
 * directly, an asynchronous one sends a numbered callback tag and completes when a message with
 * that tag comes back, and events from Java go to the handler registered for their tag. Messages
 * from Java are queued and run on the next frame, so a test has to call deliver before it looks at
 * what arrived.
 */
#include "qo/core/PluginManager.hpp"
#include "qo/core/jni/JniUtils.hpp"
#include "tests/support/qo/HostTest.hpp"

#include <nlohmann/json.hpp>

namespace qo::core {
namespace {

using namespace std::string_literals;
using namespace testing;
using support::Answer;
using support::Message;
using support::Started;

class MessageBridge : public support::HostTest {
protected:
    // Appends each text that arrives under the tag to received. Calling it twice for a tag throws
    // unless the tag was deregistered in between.
    void record(const std::string& tag) {
        bridge.registerHandler([this](const std::string& text) { received.push_back(text); }, tag);
    }

    // Taking the lines also removes them, so each call sees only the errors logged since the last
    // one.
    auto errors() { return log.take(stage::LogLevel::Error); }

    IMessageBridge& bridge = PluginManager::getBridge();
    std::vector<std::string> received;
};

TEST_F(MessageBridge, CarriesAnyTextUnchangedInBothDirections) {
    record("Event");
    // The texts cover what conversions tend to damage: nothing at all, accents, characters that
    // need two UTF-16 units, a NUL in the middle, characters that formatting or JSON treats
    // specially, and sheer length. The s suffix matters for "a\0b", which would otherwise end at
    // the NUL.
    for (const std::string& text :
         {""s, "Tiếng Việt"s, "🂡 wins 😀"s, "a\0b"s, "%s \"\\\n"s, std::string(100'000, 'x')}) {
        host.answer("Ask", text);
        EXPECT_EQ(bridge.call("Ask", text), text);
        EXPECT_EQ(finish(bridge.callAsync("Ask", text)), text);
        // Both calls show the bare text here, although the asynchronous one travels inside a JSON
        // envelope, as the test of numbered calls shows.
        EXPECT_THAT(host.takeTexts("Ask"), ElementsAre(text, text));

        host.send("Event", text);
        deliver();
        EXPECT_THAT(std::exchange(received, {}), ElementsAre(text));
    }
}

TEST_F(MessageBridge, RefusesBrokenUtf8AndMendsBrokenUtf16) {
    // The byte C3 opens a two-byte sequence, and "(" cannot continue it. The synchronous call
    // throws at once and the asynchronous one through its task, and neither sends anything.
    EXPECT_THROW(bridge.call("Ask", "\xC3("), std::range_error);
    EXPECT_ANY_THROW(finish(bridge.callAsync("Ask", "\xC3(")));
    EXPECT_THAT(host.takeTraffic(), IsEmpty());

    // DE00 is a low surrogate with no high one before it, and D83D a high one with nothing after
    // it. Each becomes one U+FFFD, while the letter between them is kept.
    const std::u16string halves{0xDE00, u'a', 0xD83D};
    EXPECT_EQ(JniUtils::toString(JniUtils::toJavaString(halves).get()), "\uFFFDa\uFFFD");
}

TEST_F(MessageBridge, ANullReplyOrAJavaExceptionReadsAsEmpty) {
    for (const Answer& answer : {Answer::none(), Answer::thrown()}) {
        host.answer("Ask", answer);
        EXPECT_EQ(bridge.call("Ask"), "");

        const Started pending(bridge.callAsync("Ask"));
        // An asynchronous call that is sent but never answered stays pending instead of ending
        // with an empty text.
        advance(1);
        EXPECT_FALSE(pending.done());
    }
    // A further call works normally, so the Java exception was not left pending on this thread.
    EXPECT_EQ(bridge.call("Platform_isTablet"), "false");
}

TEST_F(MessageBridge, AsynchronousCallsAreNumberedAndAnsweredOnceEachInAnyOrder) {
    // With no automatic answer the test can send the replies itself, in the order it chooses.
    host.answer("Ask", Answer::none());
    // The task is lazy: nothing is sent until it is started, so numbers follow the order of
    // starting, not of creation.
    auto lazy = bridge.callAsync("Ask");
    EXPECT_THAT(host.takeTraffic(), IsEmpty());

    const Started first(std::move(lazy));
    const Started second(bridge.callAsync("Ask", "b"));
    const auto requests = host.takeTraffic();
    ASSERT_THAT(requests, SizeIs(2));
    // The numbers go on from whatever has run in this process before.
    const int number =
        std::stoi(nlohmann::json::parse(requests[0].text).at("callback_tag").get<std::string>().substr(3));
    // A callback tag is the request's tag followed by its number, so "Ask" and 12 make "Ask12".
    // Cutting off the three letters of "Ask" gave the number above.
    const std::string firstTag = "Ask" + std::to_string(number);
    const std::string secondTag = "Ask" + std::to_string(number + 1);
    EXPECT_THAT(requests,
                ElementsAre(Message{"Ask", R"({"callback_tag":")" + firstTag + R"(","message":""})"},
                            Message{"Ask", R"({"callback_tag":")" + secondTag + R"(","message":"b"})"}));

    host.send(secondTag, "2");
    deliver();
    EXPECT_FALSE(first.done());
    EXPECT_EQ(second.get(), "2");

    host.send(firstTag, "1");
    // The first answer uses up the tag's handler, so the second finds none. It is logged as an
    // error and does not change the result.
    host.send(firstTag, "again");
    deliver();
    EXPECT_EQ(first.get(), "1");
    EXPECT_THAT(errors(),
                ElementsAre(AllOf(StartsWith("qo-x: "), EndsWith(": tag " + firstTag + " doesn't exist!"))));
}

TEST_F(MessageBridge, ATagHasOneHandlerAtATime) {
    const auto throwsText = [](const char* text) { return ThrowsMessage<std::runtime_error>(StrEq(text)); };
    record("Event");
    EXPECT_THAT([&] { bridge.registerHandler([](const auto&) {}, "Event"); },
                throwsText("Failed to register handler: Event"));
    // callNative runs the handler before it returns, unlike messages sent from Java, so no deliver
    // is needed here.
    bridge.callNative("Event", "first");

    bridge.deregisterHandler("Event");
    EXPECT_THAT([&] { bridge.deregisterHandler("Event"); },
                throwsText("Failed to deregister handler: Event"));
    EXPECT_THAT([&] { bridge.callNative("Event", "lost"); }, throwsText("Failed to call handler: Event"));

    record("Event");
    bridge.callNative("Event", "second");
    EXPECT_THAT(received, ElementsAre("first", "second"));
}

TEST_F(MessageBridge, MessagesFromAJavaThreadWaitTheirTurnForTheNextFrame) {
    record("Event");
    stage::Scheduler::post([&] { received.emplace_back("queued before"); });
    host.send("Event", "1");
    host.send("Event", "2");
    host.settle();
    // This enters from Java on the test's own thread, and still the message must be queued behind
    // the others, not handled inside the call.
    JniUtils::callStaticVoidMethod(
        "com/qo/PluginManagerKt", "qo_callNativeInternal", "(Ljava/lang/String;Ljava/lang/String;)V",
        JniUtils::toJavaString("Event").get(), JniUtils::toJavaString("from the engine's thread").get());
    EXPECT_THAT(received, IsEmpty());

    deliver();
    EXPECT_THAT(received, ElementsAre("queued before", "1", "2", "from the engine's thread"));
}

TEST_F(MessageBridge, AFailingHandlerOrAnUnknownTagCostsOnlyThatMessage) {
    record("Event");
    bridge.registerHandler([](const std::string& text) { std::ignore = nlohmann::json::parse(text); },
                           "Json");
    // An int is not a std::exception and has no message to log, so the error can only speak of an
    // unknown type.
    bridge.registerHandler([](const std::string&) { throw 7; }, "Odd");
    // Event comes last on purpose: it is received only if the three failures before it did not
    // stop the queue.
    for (const char* tag : {"Json", "Odd", "Unknown", "Event"}) {
        host.send(tag, "{broken");
    }
    deliver();

    EXPECT_THAT(received, ElementsAre("{broken"));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("the handler of Json failed"), HasSubstr("unknown type"),
                                      HasSubstr("tag Unknown doesn't exist!")));
}

} // namespace
} // namespace qo::core
