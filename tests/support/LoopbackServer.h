#pragma once
// A listening socket on a free loopback port whose every connection is handed to a behaviour on a thread of
// its own: answer with canned bytes, answer slowly, cut the connection, or never answer. Stops by itself when
// destroyed (connections closed, threads joined).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackServer {
public:
    // Gets the connected socket and the request's bytes up to the end of its header.
    using Behaviour = std::function<void(int socket, const std::string& requestHead)>;
    explicit LoopbackServer(Behaviour behaviour);
    ~LoopbackServer();

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int accepted() const { return accepted_; }

    static void SendAll(int socket, const std::string& bytes);
    // A complete answer with Content-Length and keep-alive.
    static std::string Answer(int status, const std::string& body);

private:
    void Serve(int socket);
    Behaviour behaviour_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> accepted_{0};
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<int> sockets_;
    std::vector<std::thread> connections_;
};

inline LoopbackServer::LoopbackServer(Behaviour behaviour) : behaviour_(std::move(behaviour)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] {
        while (!stopping_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int socket = ::accept(listener_, nullptr, nullptr);
            if (socket < 0) continue;
            ++accepted_;
            std::lock_guard lock(mutex_);
            sockets_.push_back(socket);
            connections_.emplace_back([this, socket] { Serve(socket); });
        }
    });
}

inline LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    acceptor_.join();
    {
        std::lock_guard lock(mutex_);
        for (int s : sockets_) ::shutdown(s, SHUT_RDWR);
    }
    for (std::thread& t : connections_) t.join();
    for (int s : sockets_) ::close(s);
    ::close(listener_);
}

// Reads requests one after another on a kept-alive connection, each up to the blank line after its header
// (the tests' requests carry their body in the same write, which the behaviour may ignore).
inline void LoopbackServer::Serve(int socket) {
    std::string buffer;
    char chunk[4096];
    while (!stopping_) {
        size_t end = buffer.find("\r\n\r\n");
        if (end != std::string::npos) {
            std::string head = buffer.substr(0, end + 4);
            size_t length = 0;
            if (size_t at = head.find("Content-Length: "); at != std::string::npos)
                length = std::stoul(head.substr(at + 16));
            if (buffer.size() < end + 4 + length) {
                // keep reading the body
            } else {
                buffer.erase(0, end + 4 + length);
                behaviour_(socket, head);
                continue;
            }
        }
        pollfd p{socket, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(socket, chunk, sizeof chunk, 0);
        if (n <= 0) return;
        buffer.append(chunk, size_t(n));
    }
}

inline void LoopbackServer::SendAll(int socket, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += size_t(n);
    }
}

inline std::string LoopbackServer::Answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: keep-alive\r\n\r\n" + body;
}

}  // namespace testing_support
