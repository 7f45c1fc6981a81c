#include "platform/stage/net/Http.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/base/Scheduler.hpp"

#include <curl/curl.h>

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
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

/// One GET, which blocks the thread that runs it.
class Transfer {
public:
    Transfer(const std::string& url, const HttpLimits& limits) : maxBytes_(limits.bodyBytes) {
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MaxRedirections);
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

    HttpReply run(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_); });
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi_, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi_, nullptr, 0, PollMilliseconds, nullptr);
        }
        const CURLMsg* const outcome = curl_multi_info_read(multi_, &running);
        if (outcome == nullptr) {
            return {};
        }
        if (outcome->data.result != CURLE_OK) {
            // Without the URL, whose query may hold a token.
            const CURLcode cause = tooLarge_ ? CURLE_FILESIZE_EXCEEDED : outcome->data.result;
            log(LogLevel::Warn, StageTag, format("a download failed: %s", curl_easy_strerror(cause)));
            return {};
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(body_)};
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.tooLarge_ = count > transfer.maxBytes_ - transfer.body_.size();
        if (transfer.tooLarge_) {
            return 0;
        }
        transfer.body_.append(bytes, count);
        return count;
    }

    CURLM* multi_ = curl_multi_init();
    CURL* easy_ = curl_easy_init();
    std::size_t maxBytes_;
    std::string body_;
    bool tooLarge_ = false;
};

} // namespace

struct Http::Request {
    Callback callback;
    std::jthread worker;
};

Http::Http(HttpLimits limits) : limits_(limits) {}

Http::~Http() = default;

void Http::get(std::string url, Callback callback) {
    // Not in the constructor: it sets up TLS, and most runs of the game download nothing.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);

    const auto request = std::make_shared<Request>();
    requests_.emplace(request.get(), request);
    request->callback = std::move(callback);
    request->worker = std::jthread(
        [this, url = std::move(url), weak = std::weak_ptr(request)](const std::stop_token& stop) {
            Scheduler::post([this, weak, reply = Transfer(url, limits_).run(stop)] {
                if (const auto alive = weak.lock()) {
                    requests_.erase(alive.get());
                    alive->callback(reply);
                }
            });
        });
}

} // namespace stage
