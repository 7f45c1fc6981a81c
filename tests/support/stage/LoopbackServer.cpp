/*
 * Serves canned HTTP answers over a real socket, so that network code can be tested without a
 * network. The constructor opens the port and starts a thread, which handles one client at a time:
 * read the request, look up its path, then send and close or keep the client waiting. The
 * destructor ends that thread.
 */
#include "tests/support/stage/LoopbackServer.hpp"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <system_error>
#include <vector>

namespace support {
namespace {

// Reads byte by byte up to the blank line that ends the headers. A client that leaves before
// sending a request line gives an empty path.
std::string receivePath(int client) {
    std::string head;
    for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) {
        head += byte;
    }
    std::string method;
    std::string path;
    std::istringstream(head) >> method >> path;
    return path;
}

} // namespace

std::string LoopbackServer::answer(int status, std::string_view body, std::string_view headers) {
    std::ostringstream text;
    text << "HTTP/1.1 " << status << " Status\r\nConnection: close\r\nContent-Length: " << body.size()
         << "\r\n"
         << headers << "\r\n"
         << body;
    return text.str();
}

LoopbackServer::LoopbackServer(Answers answers)
    : answers_(std::move(answers)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {inet_addr("127.0.0.1")}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port in `address` is 0, so the system picks a free one, and `getsockname` writes it back
    // for `url` to use.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "loopback server");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from `accept4` with an error, which ends its loop. The socket is closed
    // only after the join, so the thread never uses a closed descriptor.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::serve() {
    std::vector<int> waiting;
    for (int client = 0; (client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const auto found = answers_.find(receivePath(client));
        const std::string bytes = found != answers_.end() ? found->second : answer(404, "");
        // Counted before the answer goes out, so a client that has its answer is already in the
        // count.
        ++requestCount_;
        if (bytes.empty()) {
            waiting.push_back(client);
        } else {
            // Without `MSG_NOSIGNAL`, a client that has hung up could end the whole test process
            // with SIGPIPE.
            send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            close(client);
        }
    }
    for (const int client : waiting) {
        close(client);
    }
}

} // namespace support
