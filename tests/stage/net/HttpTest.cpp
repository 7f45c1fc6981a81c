/*
 * Downloads from a server on the same machine and checks which replies Http gives, on which
 * thread, and what becomes of requests when it is destroyed. A reply reaches its callback only as
 * the scheduler runs what was posted, so each test must pump it. A failed download also replies,
 * with status 0 and no body.
 */
#include "platform/stage/net/Http.hpp"

#include "platform/stage/base/Scheduler.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/LoopbackServer.hpp"
#include "tests/support/stage/ScopedVariable.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <optional>

namespace stage {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Server = support::LoopbackServer;

struct ThreadedHttp : Test {
    HttpReply fetch(const std::string& url, HttpLimits limits = {.bodyBytes = 100}) {
        // Has to outlive the wait, since an Http that is destroyed drops its callbacks.
        Http http(limits);
        std::optional<HttpReply> result;
        http.get(url, [&, caller = std::this_thread::get_id()](const HttpReply& reply) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            result = reply;
        });
        // The callback must not run within get itself, even for a URL that fails at once.
        EXPECT_FALSE(result);
        for (; !result; std::this_thread::sleep_for(1ms)) {
            scheduler.runPosted();
        }
        return *result;
    }

    support::LogCapture log;
    support::ScopedVariable deadProxy{"http_proxy", "http://127.0.0.1:1"};
    support::ScopedVariable exempted{"no_proxy", ""};
    Scheduler scheduler;
    support::TempFolder folder;
    std::string fileUrl = "file://" + folder.write("secret", "secret").string();
    // Exactly the 100 bytes that fetch allows; the zeros show that a body is not cut at the first
    // of them. One more byte, as in /endless, is too many.
    std::string bytes = std::string(99, '\0') + "!";
    Server server{{
        {"/bytes", Server::answer(200, bytes)},
        {"/moved", Server::answer(302, "", "Location: /bytes\r\n")},
        {"/circle", Server::answer(302, "", "Location: /circle\r\n")},
        {"/to-file", Server::answer(302, "", "Location: " + fileUrl + "\r\n")},
        {"/endless", "HTTP/1.1 200 OK\r\n\r\n" + bytes + "!"},
        {"/cut-short", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf"},
        {"/mute", ""},
    }};
};

bool downloaderLoaded() {
    // RTLD_NOLOAD finds the library only if it is already in the process, so asking does not load
    // it. A handle found counts as a reference and has to be closed.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr) {
        dlclose(library);
    }
    return library != nullptr;
}

// Holds only while nothing in the process has downloaded before, as the library stays loaded after
// its Http is gone.
TEST_F(ThreadedHttp, LoadsItsLibraryAtTheFirstDownload) {
    EXPECT_FALSE(downloaderLoaded());
    EXPECT_THAT(fetch(server.url("/bytes")), FieldsAre(200, bytes));
    EXPECT_TRUE(downloaderLoaded());
}

TEST_F(ThreadedHttp, RepliesOnTheCallersThreadWithTheFinalAnswer) {
    EXPECT_THAT(fetch(server.url("/bytes")), FieldsAre(200, bytes));
    EXPECT_THAT(fetch(server.url("/moved")), FieldsAre(200, bytes));
    EXPECT_THAT(fetch(server.url("/unknown")), FieldsAre(404, ""));
}

TEST_F(ThreadedHttp, FailsForOtherSchemesAndForAnswersThatAreNotWholeOrBounded) {
    for (const std::string& url : {fileUrl, server.url("/to-file"), server.url("/circle"),
                                   server.url("/endless"), server.url("/cut-short"), std::string()}) {
        EXPECT_THAT(fetch(url), FieldsAre(0, "")) << url;
        EXPECT_THAT(log.take(LogLevel::Warn), SizeIs(1)) << url;
    }
    // These limits replace the default ones whole, so the 100 bytes do not apply here.
    EXPECT_THAT(fetch(server.url("/mute"), {.time = 50ms}), FieldsAre(0, ""));
}

TEST_F(ThreadedHttp, BreaksOffAndDropsItsCallbacksWhenItGoes) {
    const auto held = std::make_shared<int>();
    {
        Http http({.time = 24h});
        for (const char* path : {"/bytes", "/mute"}) {
            http.get(server.url(path), [held](const HttpReply&) { ADD_FAILURE(); });
        }
        // Both requests must have reached the server before Http goes; the scheduler is not run
        // meanwhile, so a finished reply can only be waiting.
        while (server.requestCount() < 2) {
            std::this_thread::sleep_for(1ms);
        }
    }
    // Counted before the scheduler runs, so not even a waiting reply may still hold a callback.
    EXPECT_EQ(held.use_count(), 1);
    scheduler.runPosted();
}

} // namespace
} // namespace stage
