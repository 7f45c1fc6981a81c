#pragma once

#include "platform/stage/base/Current.hpp"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace stage {

struct HttpReply {
    static constexpr int Ok = 200;

    int status = 0; ///< Zero when no whole answer came.
    std::string body;
};

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(30);
    std::size_t bodyBytes = std::size_t{16} << 20;
};

/// Fetches over http and https, and nothing else, away from the engine's thread.
class Http : public Current<Http> {
public:
    using Callback = std::function<void(const HttpReply&)>;

    explicit Http(HttpLimits limits = {});

    /// Breaks off the requests under way. Their callbacks are dropped.
    ~Http();

    /// Follows redirections. The callback runs once, on the engine's thread in a later frame, and never
    /// leaves that thread. A failure is also logged.
    void get(std::string url, Callback callback);

private:
    struct Request;

    HttpLimits limits_;
    std::map<const Request*, std::shared_ptr<Request>> requests_;
};

} // namespace stage
