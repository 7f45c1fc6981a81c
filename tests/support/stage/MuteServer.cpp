/*
 * Accepts connections on a Unix socket in a temporary folder and keeps them open without reading
 * or writing. A thread adds each client to a list, which the test's queries read under a mutex.
 * Clients are closed only when the server goes.
 */
#include "tests/support/stage/MuteServer.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace support {

MuteServer::MuteServer() : listener_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string path = (folder_.path() / "socket").string();
    // The array starts zeroed and its last byte is spared, so the path stays terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), "mute server");
    }
    thread_ = std::thread([this] { serve(); });
}

MuteServer::~MuteServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
    // The thread has been joined, so the list needs no lock here.
    for (const int client : clients_) {
        close(client);
    }
}

int MuteServer::connections() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(clients_.size());
}

bool MuteServer::isHeld() const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(clients_, [](int client) {
        // Peeking leaves the byte in place, so repeated calls see the same. A result of 0 means
        // the client closed; `EAGAIN` means it is connected but silent.
        char byte = 0;
        // What the client sent waits unread, and a client that has gone leaves nothing but the end.
        const ssize_t read = recv(client, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return read > 0 || (read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    });
}

void MuteServer::serve() {
    for (int client = 0; (client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // Locked only once a client is there, so waiting in `accept4` does not block the queries.
        const std::scoped_lock lock(mutex_);
        clients_.push_back(client);
    }
}

} // namespace support
