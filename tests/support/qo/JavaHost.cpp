/*
 * Steers the scripted Java host through static methods that take texts. `tell` sends a command and
 * `ask` also parses a JSON reply; the members of `JavaHost` are thin layers over these two. The
 * constructor starts an activity and hands it to the engine's `JavaApp`, and the destructor shuts
 * down and then checks for faults and JNI warnings.
 */
#include "tests/support/qo/JavaHost.hpp"

#include "qo/core/PluginManager.hpp"
#include "qo/core/jni/JniUtils.hpp"
#include "tests/support/qo/JavaVm.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace support {

// The member names become the JSON keys in both directions, so renaming one changes what the Java
// side has to read and write.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Message, tag, text)

namespace {

using nlohmann::json;
using qo::core::JniUtils;

constexpr auto Script = "support/ScriptedHost";

/// The script's methods take nothing but texts.
std::string signatureOf(std::size_t textCount, const char* result) {
    // Two texts and the result "V" give "(Ljava/lang/String;Ljava/lang/String;)V".
    std::string signature = "(";
    for (std::size_t i = 0; i < textCount; ++i) {
        signature += "Ljava/lang/String;";
    }
    return signature + ")" + result;
}

void tell(const char* method, const auto&... texts) {
    // The Java strings are temporaries that live until the end of this statement, and so for the
    // whole call.
    JniUtils::callStaticVoidMethod(Script, method, signatureOf(sizeof...(texts), "V").c_str(),
                                   JniUtils::toJavaString(texts).get()...);
}

json ask(const char* method, const auto&... texts) {
    const auto reply = JniUtils::callStaticObjectMethod(
        Script, method, signatureOf(sizeof...(texts), "Ljava/lang/String;").c_str(),
        JniUtils::toJavaString(texts).get()...);
    return json::parse(JniUtils::toString(static_cast<jstring>(reply.get())));
}

jobject startActivity() {
    // Comes first, since the call below already goes through `JniUtils`.
    JniUtils::setVm(static_cast<JavaVM*>(javaVm()));
    const auto activity = JniUtils::callStaticObjectMethod(Script, "start", "()Ljava/lang/Object;");
    // The local reference ends with this function. The global one lasts until the destructor of
    // `JavaHost` deletes it.
    return activity.env()->NewGlobalRef(activity.get());
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const Message& message) {
    return stream << message.tag << " <" << message.text << '>';
}

Answer Answer::then(std::string tag, std::string message) const {
    // Works on a copy, so an answer can be kept and extended in several ways.
    Answer extended = *this;
    extended.events.push_back({std::move(tag), std::move(message)});
    return extended;
}

Answer Answer::late() const {
    Answer delayed = *this;
    delayed.isLate = true;
    return delayed;
}

JavaHost::JavaHost() : app_(javaVm(), startActivity()) {}

JavaHost::~JavaHost() {
    // The order matters: shutting down may still send messages, `settle` waits for them, and only
    // then are the faults complete. The JNI warnings are taken last, so that they cover the calls
    // made here too.
    qo::core::PluginManager::shutDown();
    settle();
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
    JniUtils::getEnv()->DeleteGlobalRef(static_cast<jobject>(app_.activity()));
    EXPECT_THAT(takeJniWarnings(), testing::IsEmpty());
}

void JavaHost::answer(const std::string& pattern, const Answer& answer) {
    // A missing text becomes JSON null, which keeps it apart from an empty reply.
    const json script{{"text", answer.text ? json(*answer.text) : json()},
                      {"isLate", answer.isLate},
                      {"isThrown", answer.isThrown},
                      {"events", answer.events}};
    tell("answer", pattern, script.dump());
}

void JavaHost::restore(const std::string& pattern) {
    tell("restore", pattern);
}

void JavaHost::release(const std::string& pattern) {
    tell("release", pattern);
}

void JavaHost::send(const std::string& tag, const std::string& text) {
    tell("send", tag, text);
}

void JavaHost::settle() {
    tell("settle");
}

JavaHost::Messages JavaHost::takeTraffic(const std::string& pattern) {
    return ask("takeTraffic", pattern);
}

std::vector<std::string> JavaHost::takeTexts(const std::string& pattern) {
    std::vector<std::string> texts;
    for (const auto& [tag, text] : takeTraffic(pattern)) {
        // An asynchronous request arrives in an envelope: {"callback_tag":"t","message":"m"}
        // yields "m". The check needs that key to come first, with no spaces. Other texts, JSON or
        // not, are returned as they are.
        const bool isWrapped = text.starts_with(R"({"callback_tag":)");
        texts.push_back(isWrapped ? json::parse(text).at("message").get<std::string>() : text);
    }
    return texts;
}

void JavaHost::stopRecording() {
    tell("stopRecording");
}

std::vector<std::string> JavaHost::takeFaults() {
    return ask("takeFaults");
}

} // namespace support
