/*
 * Runs each download on a thread of its own and hands the reply to the scheduler, which calls
 * back. `Http` owns the requests and the worker holds only a weak reference, so a reply that
 * arrives after its request is gone is discarded. The first download loads libcurl, and later ones
 * share the result. `Transfer` drives one GET until it ends, fails or is stopped; without a
 * completed transfer the callback gets a default `HttpReply`.
 */
#include "platform/stage/net/Http.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/base/Scheduler.hpp"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdlib>
#include <thread>

namespace stage {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirections = 5;
constexpr int PollMilliseconds = 1000;

/// This machine, and whatever the user has exempted.
std::string hostsWithoutProxy() {
    const char* exempted = std::getenv("no_proxy");
    if (exempted == nullptr) {
        exempted = std::getenv("NO_PROXY");
    }
    const std::string hosts = exempted != nullptr ? exempted : "";
    // "*" exempts every host only when it stands alone, so nothing may be put before it. The
    // variable has to be read here because setting the option makes libcurl ignore it.
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

/// The library and all that it brings (TLS, Kerberos, LDAP) take longer to load than the rest of the game's
/// libraries together, and most runs download nothing: so it is loaded by the first download.
struct Curl {
    static const Curl* load() {
        // The initialiser of a static runs once, and other threads wait for it. A failure is kept
        // too: it is logged once, and later downloads get null at once.
        static const Curl* const loaded = []() -> const Curl* {
            static Curl curl;
            curl.library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
            if (curl.library == nullptr || !curl.find()) {
                log(LogLevel::Warn, StageTag, format("nothing can be downloaded: %s", dlerror()));
                return nullptr;
            }
            curl.globalInit(CURL_GLOBAL_DEFAULT);
            return &curl;
        }();
        return loaded;
    }

    template <typename Function>
    bool bind(Function*& function, const char* name) {
        // Nothing checks the cast: the pointer types declared below must match the library's
        // functions.
        function = reinterpret_cast<Function*>(dlsym(library, name));
        return function != nullptr;
    }

    // Stops at the first missing function, so that `dlerror` in `load` still describes that one.
    bool find() {
        return bind(globalInit, "curl_global_init") && bind(easyInit, "curl_easy_init") &&
               bind(easySetopt, "curl_easy_setopt") && bind(easyGetinfo, "curl_easy_getinfo") &&
               bind(easyStrerror, "curl_easy_strerror") && bind(easyCleanup, "curl_easy_cleanup") &&
               bind(multiInit, "curl_multi_init") && bind(multiAddHandle, "curl_multi_add_handle") &&
               bind(multiRemoveHandle, "curl_multi_remove_handle") &&
               bind(multiPerform, "curl_multi_perform") && bind(multiPoll, "curl_multi_poll") &&
               bind(multiWakeup, "curl_multi_wakeup") && bind(multiInfoRead, "curl_multi_info_read") &&
               bind(multiCleanup, "curl_multi_cleanup");
    }

    void* library = nullptr;
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd*, unsigned, int, int*) = nullptr;
    CURLMcode (*multiWakeup)(CURLM*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
};

/// One GET, which blocks the thread that runs it.
class Transfer {
public:
    Transfer(const Curl& curl, const std::string& url, const HttpLimits& limits)
        : curl_(curl), maxBytes_(limits.bodyBytes) {
        // libcurl copies its string options, so the temporaries passed here may go. Numeric
        // options must be passed as `long`, as a variadic call converts nothing to the type
        // expected.
        curl_.easySetopt(easy_, CURLOPT_URL, url.c_str());
        curl_.easySetopt(easy_, CURLOPT_PROTOCOLS_STR, Protocols);
        // Without this limit a redirection could lead to another kind of URL.
        curl_.easySetopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_.easySetopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_.easySetopt(easy_, CURLOPT_MAXREDIRS, MaxRedirections);
        curl_.easySetopt(easy_, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        curl_.easySetopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        // Keeps libcurl from using signals for timeouts, which would affect the whole process from
        // a worker thread.
        curl_.easySetopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_.easySetopt(easy_, CURLOPT_WRITEFUNCTION, &receive);
        curl_.easySetopt(easy_, CURLOPT_WRITEDATA, this);
        curl_.multiAddHandle(multi_, easy_);
    }

    // libcurl holds `this` for `receive`, so the object must stay where it is.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle leaves the multi handle before either is cleaned up, the order that libcurl
        // asks for.
        curl_.multiRemoveHandle(multi_, easy_);
        curl_.easyCleanup(easy_);
        curl_.multiCleanup(multi_);
    }

    HttpReply run(const std::stop_token& stop) {
        // Runs on the thread that requests the stop; `multiWakeup` may be called from there. A
        // wakeup that comes just before the poll makes that poll return at once, so the stop is
        // not missed.
        const std::stop_callback wake(stop, [this] { curl_.multiWakeup(multi_); });
        int running = 0;
        while (!stop.stop_requested() && curl_.multiPerform(multi_, &running) == CURLM_OK && running > 0) {
            curl_.multiPoll(multi_, nullptr, 0, PollMilliseconds, nullptr);
        }
        const CURLMsg* const outcome = curl_.multiInfoRead(multi_, &running);
        // No message means that the loop ended before the transfer did, through a stop or an error
        // of the multi handle.
        if (outcome == nullptr) {
            return {};
        }
        if (outcome->data.result != CURLE_OK) {
            // Without the URL, whose query may hold a token.
            const CURLcode cause = tooLarge_ ? CURLE_FILESIZE_EXCEEDED : outcome->data.result;
            log(LogLevel::Warn, StageTag, format("a download failed: %s", curl_.easyStrerror(cause)));
            return {};
        }
        long status = 0;
        // An HTTP error is still a completed transfer: a 404 is returned with its status and body.
        curl_.easyGetinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(body_)};
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // `body_` never exceeds `maxBytes_`, so the subtraction cannot wrap. With a limit of 1000
        // and 900 received, 100 more bytes fit and 101 do not.
        transfer.tooLarge_ = count > transfer.maxBytes_ - transfer.body_.size();
        if (transfer.tooLarge_) {
            // Any result other than `count` makes libcurl abort with a general write error;
            // `tooLarge_` lets `run` log the real cause.
            return 0;
        }
        transfer.body_.append(bytes, count);
        return count;
    }

    // Must stay declared before the two handles, whose initialisers call through it.
    const Curl& curl_;
    CURLM* multi_ = curl_.multiInit();
    CURL* easy_ = curl_.easyInit();
    std::size_t maxBytes_;
    std::string body_;
    bool tooLarge_ = false;
};

} // namespace

struct Http::Request {
    Callback callback;
    // Its destructor requests a stop and joins, so dropping a request ends its download.
    std::jthread worker;
};

Http::Http(HttpLimits limits) : limits_(limits) {}

Http::~Http() = default;

// `requests_` is used without a lock, so this call and the posted function must run on the same
// thread.
void Http::get(std::string url, Callback callback) {
    const auto request = std::make_shared<Request>();
    requests_.emplace(request.get(), request);
    request->callback = std::move(callback);
    request->worker = std::jthread([this, url = std::move(url),
                                    weak = std::weak_ptr(request)](const std::stop_token& stop) {
        const Curl* const curl = Curl::load(); // On this thread, so that no frame waits for it.
        Scheduler::post([this, weak, reply = curl ? Transfer(*curl, url, limits_).run(stop) : HttpReply{}] {
            // Checked before `this` is used: if the request is gone, `Http` may be gone as well.
            if (const auto alive = weak.lock()) {
                // Erased before the callback, which may start another download or destroy this
                // `Http`; `alive` keeps the callback valid until it returns.
                requests_.erase(alive.get());
                alive->callback(reply);
            }
        });
    });
}

} // namespace stage
