#include "platform/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testsupport {

namespace {

// Returns a bound socket that is not yet listening; the caller must close it.
int bindLoopback() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("loopback server: no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which portOf() then reads back.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        throw std::runtime_error("loopback server: cannot bind");
    }
    return fd;
}

uint16_t portOf(int fd) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

// Waits until fd is readable or the server stops; false on stop.
bool waitReadable(int fd, int stopFd) {
    pollfd p[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
    for (;;) {
        int n = ::poll(p, 2, -1);
        if (n < 0 && errno == EINTR) continue;
        // Stop wins when both descriptors are ready. A poll error other than an interruption also
        // counts as a stop.
        if (n < 0 || (p[1].revents & POLLIN)) return false;
        // A hang-up on fd ends up here too, and the caller then learns of it from recv().
        return true;
    }
}

void sendAll(int fd, const std::string& s) {
    std::size_t off = 0;
    while (off < s.size()) {
        // One call may take only part of the data, hence the offset. Without MSG_NOSIGNAL, a
        // client that has closed would raise SIGPIPE and end the test process.
        ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the client went away (a fetch over its cap does)
        off += static_cast<std::size_t>(n);
    }
}

const char* reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

LoopbackServer::LoopbackServer(std::map<std::string, Route> routes) : routes_(std::move(routes)) {
    if (::pipe2(stopPipe_, O_CLOEXEC) != 0) throw std::runtime_error("loopback server: no pipe");
    listenFd_ = bindLoopback();
    if (::listen(listenFd_, 16) != 0) throw std::runtime_error("loopback server: cannot listen");
    port_ = portOf(listenFd_);
    // Started last, because the thread uses the pipe and the listening socket straight away.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    // The byte is never read, so the pipe stays readable and this one write wakes the acceptor and
    // all waiting workers.
    char c = 'x';
    (void)!::write(stopPipe_[1], &c, 1);
    // The acceptor goes first: once it has ended, workers_ can no longer grow while the loop walks
    // it.
    acceptor_.join();
    for (auto& t : workers_) t.join();
    ::close(listenFd_);
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LoopbackServer::waitForRequests(int n) const {
    std::unique_lock lock(mutex_);
    // False means that ten seconds passed without n requests. Those that arrived before the call
    // count as well.
    return arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return requests_ >= n; });
}

void LoopbackServer::acceptLoop() {
    while (waitReadable(listenFd_, stopPipe_[0])) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Only this thread touches workers_ until the destructor joins it.
        workers_.emplace_back([this, fd] {
            serve(fd);
            ::close(fd);
        });
    }
}

void LoopbackServer::serve(int fd) {
    std::string request;
    char buf[4096];
    // The header may arrive in pieces, so reading goes on until the blank line that ends it.
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!waitReadable(fd, stopPipe_[0])) return;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<std::size_t>(n));
    }
    {
        std::lock_guard lock(mutex_);
        // Counted before the answer is chosen, so waitForRequests() also sees requests that stall.
        ++requests_;
    }
    arrived_.notify_all();
    // "GET /path HTTP/1.1"
    auto sp1 = request.find(' ');
    auto sp2 = request.find(' ', sp1 + 1);
    // For "GET /level11 HTTP/1.1" the spaces are at 3 and 12, so 12 - 3 - 1 = 8 characters from
    // index 4 give "/level11". With no space at all the path is empty.
    std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
    auto it = routes_.find(path);
    Route route = it == routes_.end() ? Route{404, "no such file", false, true} : it->second;

    if (route.stall) {
        // Hold the connection until the client gives up or the server stops.
        while (waitReadable(fd, stopPipe_[0]))
            if (::recv(fd, buf, sizeof buf, 0) <= 0) return;
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + reasonOf(route.status) + "\r\n";
    // Without a length, the client knows the body has ended when the worker closes the connection.
    if (route.sendLength) head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    sendAll(fd, head + route.body);
}

// The socket is bound but never listens, and it is closed before the port number is returned.
uint16_t closedLoopbackPort() {
    int fd = bindLoopback();
    uint16_t port = portOf(fd);
    ::close(fd);
    return port;
}

}  // namespace testsupport
