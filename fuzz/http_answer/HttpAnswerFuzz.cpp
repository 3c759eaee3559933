// The web client on any answer of a server: a server of this process on 127.0.0.1 answers every
// request with the bytes (status line, headers, body, as given) and closes. The first byte chooses
// the request (bit 0: a POST with a body, else a GET; bit 1: a body limit of 64 bytes); the rest is
// the answer. Every request completes exactly once, on the polling thread: a success is a 2xx
// status with no error, a failure has an error; no body is larger than its limit, no header holds a
// line break, and a redirect reaches no other server.
#include "fuzz/FuzzTarget.hpp"
#include "platform/core/Log.hpp"
#include "platform/net/HttpClient.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Answers every connection with the current answer and closes it. Lives for the whole process.
class AnswerServer {
public:
    AnswerServer() {
        _listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int yes = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 16) != 0 ||
            ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ::close(_listen);
            _listen = -1;
            return;
        }
        _port = ntohs(addr.sin_port);
        std::thread([this] { run(); }).detach();
    }
    bool ok() const { return _listen >= 0; }
    int port() const { return _port; }
    void setAnswer(std::string answer) {
        std::lock_guard<std::mutex> lock(_mutex);
        _answer = std::move(answer);
    }
    int connections() const { return _connections.load(); }

private:
    void run() {
        for (;;) {
            const int c = ::accept4(_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            ++_connections;
            // The request: read until its head has ended and the body is in, or the client stops.
            std::string in;
            char buffer[4096];
            for (;;) {
                pollfd p{c, POLLIN, 0};
                if (::poll(&p, 1, 500) <= 0) break;
                const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                in.append(buffer, std::size_t(n));
                const auto end = in.find("\r\n\r\n");
                if (end == std::string::npos) continue;
                // Only a header line says the length (a redirected request line may hold the words).
                const auto at = in.find("\r\nContent-Length: ");
                const std::size_t length =
                    at == std::string::npos || at > end ? 0 : std::strtoul(in.c_str() + at + 18, nullptr, 10);
                if (in.size() >= end + 4 + length) break;
            }
            std::string answer;
            {
                std::lock_guard<std::mutex> lock(_mutex);
                answer = _answer;
            }
            std::size_t sent = 0;
            while (sent < answer.size()) {
                const ssize_t n = ::send(c, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += std::size_t(n);
            }
            ::shutdown(c, SHUT_WR);
            ::close(c);
        }
    }

    int _listen = -1;
    int _port = 0;
    std::mutex _mutex;
    std::string _answer;
    std::atomic<int> _connections{0};
};

AnswerServer& server() {
    static AnswerServer* s = new AnswerServer;  // never destroyed: its thread runs to the end
    return *s;
}

// A second server no redirect may reach.
AnswerServer& elsewhere() {
    static AnswerServer* s = new AnswerServer;
    return *s;
}

} // namespace

BRUM_FUZZ_TARGET("http_answer") {
    if (size == 0) return;
    AnswerServer& s = server();
    BRUM_FUZZ_CHECK(s.ok() && elsewhere().ok());
    const std::uint8_t mode = data[0];
    std::string answer(reinterpret_cast<const char*>(data + 1), size - 1);
    // A redirect named by the answer may point at the other server: "{elsewhere}" stands for it.
    for (auto at = answer.find("{elsewhere}"); at != std::string::npos; at = answer.find("{elsewhere}"))
        answer.replace(at, 11, "http://127.0.0.1:" + std::to_string(elsewhere().port()) + "/");
    s.setAnswer(answer);
    const int elsewhereBefore = elsewhere().connections();

    platform::Log::Capture quiet;
    platform::HttpClient client;
    platform::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(s.port()) + "/answer";
    request.timeoutSeconds = 2;
    if (mode & 1) {
        request.method = "POST";
        request.body = "picture";
    }
    if (mode & 2) request.maxResponseBytes = 64;
    int completions = 0;
    platform::HttpResponse got;
    const auto handle = client.send(request, [&](const platform::HttpResponse& r) {
        ++completions;
        got = r;
    });
    BRUM_FUZZ_CHECK(handle.pending());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (completions == 0 && std::chrono::steady_clock::now() < until) {
        client.poll();
        if (completions == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    BRUM_FUZZ_CHECK(completions == 1);
    client.poll();
    BRUM_FUZZ_CHECK(completions == 1);
    if (got.ok) {
        BRUM_FUZZ_CHECK(got.status >= 200 && got.status <= 299 && got.error.empty());
    } else {
        BRUM_FUZZ_CHECK(!got.error.empty());
    }
    BRUM_FUZZ_CHECK(got.body.size() <= request.maxResponseBytes);
    for (const auto& [name, value] : got.headers)
        BRUM_FUZZ_CHECK(name.find_first_of("\r\n") == std::string::npos && value.find_first_of("\r\n") == std::string::npos);
    BRUM_FUZZ_CHECK(elsewhere().connections() == elsewhereBefore);
    BRUM_FUZZ_CHECK(client.activeCount() == 0);
}
