#pragma once

#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <thread>

namespace support {

/// A web server on a free port of this machine, with a fixed answer for each path and 404 for the rest.
class LoopbackServer {
public:
    /// From a path such as "/a.png" to the bytes to send. With none, the client is left waiting.
    using Answers = std::map<std::string, std::string>;

    /// A whole HTTP answer. Each of the further header lines ends in "\r\n".
    static std::string answer(int status, std::string_view body, std::string_view headers = {});

    explicit LoopbackServer(Answers answers);
    ~LoopbackServer();

    std::string url(std::string_view path) const;
    int requestCount() const { return requestCount_; }

private:
    void serve();

    Answers answers_;
    int listener_;
    int port_ = 0;
    std::atomic<int> requestCount_ = 0;
    std::thread thread_;
};

} // namespace support
