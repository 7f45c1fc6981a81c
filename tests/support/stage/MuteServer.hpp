#pragma once

#include "tests/support/stage/TempFolder.hpp"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// A local server that takes every connection and never answers, as a sound server that has hung does.
class MuteServer {
public:
    MuteServer();
    MuteServer(const MuteServer&) = delete;
    MuteServer& operator=(const MuteServer&) = delete;
    ~MuteServer();

    /// Where a sound library is told to find its server, as "unix:" and the socket's path.
    std::string address() const { return "unix:" + (folder_.path() / "socket").string(); }

    int connections() const;

    /// Whether some connection is still open at the other end: its client is still waiting.
    bool isHeld() const;

private:
    void serve();

    TempFolder folder_;
    int listener_;
    mutable std::mutex mutex_;
    std::vector<int> clients_;
    std::thread thread_;
};

} // namespace support
