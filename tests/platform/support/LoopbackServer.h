#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A tiny HTTP server on 127.0.0.1, on a port the system picks, for fetches that must not
// leave the machine. One thread accepts, one thread serves each connection; the destructor
// stops them all.
class LoopbackServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        bool stall = false;      // accept and read the request, never answer
        bool sendLength = true;  // false: no Content-Length, the body ends when the connection does
    };

    explicit LoopbackServer(std::map<std::string, Route> routes);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t port() const { return port_; }
    std::string url(const std::string& path) const;
    int requests() const;
    // Blocks until n requests have come in (a stall has then begun); false after a generous bound.
    bool waitForRequests(int n) const;

private:
    void acceptLoop();
    void serve(int fd);

    std::map<std::string, Route> routes_;
    int listenFd_ = -1;
    int stopPipe_[2] = {-1, -1};  // written once on stop; every waiting thread wakes on it
    uint16_t port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    int requests_ = 0;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

// A loopback port on which nothing listens (bound for a moment, then closed).
uint16_t closedLoopbackPort();

}  // namespace testsupport
