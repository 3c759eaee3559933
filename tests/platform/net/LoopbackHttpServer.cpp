/*
 * A single background thread runs a poll loop over the listening socket and the accepted
 * connections. Bytes gather in each connection until answer() finds a whole request and prepares a
 * reply with a due time; a later step of the loop sends it, closes the socket and drops the entry.
 * The test's thread meets this one through the atomic counters and the stop flag, while the
 * sockets and ports are set before the thread starts. The destructor must join before it closes
 * the listener, since the loop still polls it.
 */
#include "platform/net/LoopbackHttpServer.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <vector>

namespace brumtest {

namespace {

using Clock = std::chrono::steady_clock;

// Binding to port 0 lets the system choose a free port, and getsockname reads the number back. On
// failure it returns -1 and leaves `port` unchanged; on success the caller owns the descriptor.
int boundSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

// While `reply` is empty and `silent` is false the request is still being read. An fd of -1 marks
// the entry for removal at the end of the pass; the struct never closes the descriptor itself.
struct Connection {
    int fd = -1;
    std::string in;
    bool silent = false;  // request read, never answered
    std::string reply;    // set once the request is read
    Clock::time_point replyAt;
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The answer to a complete request, or false while it is incomplete.
bool answer(Connection& c) {
    const auto end = c.in.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    const std::string head = c.in.substr(0, end);
    std::size_t length = 0;
    const std::string lowered = lower(head);
    if (auto at = lowered.find("\r\ncontent-length:"); at != std::string::npos) {
        // 17 is the length of "\r\ncontent-length:". Lowering keeps the length, so the offset also
        // fits `head`; stoul skips the blank and stops at the line end.
        length = std::stoul(head.substr(at + 17));
    }
    // With the blank line found at 100 and a length of 5, the request is complete at 109 bytes.
    // Until then the caller keeps adding to `in` and asks again.
    if (c.in.size() < end + 4 + length) return false;
    const std::string body = c.in.substr(end + 4, length);
    const std::string requestLine = head.substr(0, head.find("\r\n"));
    const std::string method = requestLine.substr(0, requestLine.find(' '));
    // For "GET /ok?x=1 HTTP/1.1" the target starts at 4 and the last space is at 11, which gives
    // the 7 characters "/ok?x=1".
    const auto targetStart = requestLine.find(' ') + 1;
    const std::string target = requestLine.substr(targetStart, requestLine.rfind(' ') - targetStart);
    const std::string path = target.substr(0, target.find('?'));

    int status = 200;
    std::string extra;
    std::string text;
    c.replyAt = Clock::now();
    if (path == "/ok") {
        text = "hello from the loopback";
        extra = "X-Brum: yes\r\n";
    } else if (path == "/missing") {
        status = 404;
        text = "no such page";
    } else if (path == "/broken") {
        status = 500;
        text = "it broke";
    } else if (path == "/silent") {
        // The reply stays empty, so the sending step passes this connection over, yet returning
        // true still counts the request.
        c.silent = true;
        return true;
    } else if (path == "/late") {
        text = "late";
        c.replyAt += std::chrono::milliseconds(1500);
    } else if (path == "/moved") {
        status = 302;
        extra = "Location: /ok\r\n";
    } else if (path == "/loop") {
        status = 302;
        extra = "Location: /loop\r\n";
    } else if (path == "/toftp") {
        status = 302;
        extra = "Location: ftp://127.0.0.1/file\r\n";
    } else if (path == "/redirect") {
        // /redirect?status=N&to=ADDRESS: a redirect of that status to ADDRESS, as written.
        const std::string query = target.find('?') == std::string::npos ? "" : target.substr(target.find('?') + 1);
        const auto to = query.find("&to=");
        // For "status=307&to=/ok" stoi stops at the '&' and gives 307; "&to=" is at 10, so the
        // address is all that follows from 14, further '&' included.
        status = std::stoi(query.substr(query.find("status=") + 7));
        extra = "Location: " + (to == std::string::npos ? std::string("/ok") : query.substr(to + 4)) + "\r\n";
    } else if (path == "/echo") {
        text = method + " " + target + "\n" + body;
    } else {
        status = 404;
    }
    const char* reason = status == 200 ? "OK" : status / 100 == 3 ? "Redirect" : status == 404 ? "Not Found" : "Server Error";
    // Each `extra` line brings its own line end, so the "\r\n" after it is the blank line that
    // closes the headers.
    c.reply = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " +
              std::to_string(text.size()) + "\r\nConnection: close\r\n" + extra + "\r\n" + text;
    return true;
}

// The socket does not block, so a send may take part of the text or fail for now; a failure waits
// 1 ms, and 1000 tries bound the whole. MSG_NOSIGNAL keeps a departed client from ending the
// process with SIGPIPE.
void sendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    for (int tries = 0; sent < text.size() && tries < 1000; ++tries) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else {
            ::usleep(1000);
        }
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    _refused = boundSocket(_refusedPort);
    _listen = boundSocket(_port);
    if (_listen < 0 || ::listen(_listen, 64) != 0) {
        if (_listen >= 0) ::close(_listen);
        // -1 makes ok() false; no thread is started, and the destructor then has nothing to join.
        _listen = -1;
        return;
    }
    ::fcntl(_listen, F_SETFL, O_NONBLOCK);
    _thread = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The loop sees the flag after its current pass; poll waits 10 ms at most, so an idle server
    // joins quickly.
    _stop = true;
    if (_thread.joinable()) _thread.join();
    if (_listen >= 0) ::close(_listen);
    if (_refused >= 0) ::close(_refused);
}

std::string LoopbackHttpServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(_port) + target;
}

void LoopbackHttpServer::run() {
    std::vector<Connection> connections;
    while (!_stop) {
        std::vector<pollfd> fds;
        // Slot 0 is the listener and connection i has slot i + 1, an order the reading loop relies
        // on.
        fds.push_back({_listen, POLLIN, 0});
        for (const Connection& c : connections) fds.push_back({c.fd, POLLIN, 0});
        ::poll(fds.data(), fds.size(), 10);

        if (fds[0].revents & POLLIN) {
            for (;;) {
                const int fd = ::accept4(_listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd < 0) break;
                Connection c;
                c.fd = fd;
                connections.push_back(std::move(c));
            }
        }
        for (std::size_t i = 0; i < connections.size(); ++i) {
            Connection& c = connections[i];
            // Connections accepted in this pass have no poll slot yet. With two polled, fds has 3
            // entries, so a new one at index 2 waits for the next pass.
            if (i + 1 >= fds.size() || !(fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                // True while the request is still unanswered, taken before the new bytes are
                // added. Bytes that come after a full request are not parsed again, so it counts
                // once.
                const bool complete = !c.silent && c.reply.empty();
                c.in.append(buffer, static_cast<std::size_t>(n));
                if (complete && answer(c)) ++_requests;
            } else if (n == 0) {
                // The client went before it had its answer.
                ++_abandoned;
                ::close(c.fd);
                c.fd = -1;
            }
        }
        const auto now = Clock::now();
        for (Connection& c : connections) {
            // A late reply waits here without holding up other connections.
            if (c.fd >= 0 && !c.reply.empty() && now >= c.replyAt) {
                sendAll(c.fd, c.reply);
                ::shutdown(c.fd, SHUT_WR);
                ::close(c.fd);
                c.fd = -1;
            }
        }
        // Removal comes after both loops, because erasing earlier would shift the indexes away
        // from their poll slots.
        connections.erase(std::remove_if(connections.begin(), connections.end(),
                                         [](const Connection& c) { return c.fd < 0; }),
                          connections.end());
    }
    for (Connection& c : connections) ::close(c.fd);
}

} // namespace brumtest
