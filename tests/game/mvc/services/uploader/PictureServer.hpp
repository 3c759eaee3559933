/*
 * Runs a small HTTP/1.1 server on its own thread, so that a test sends real requests over a socket
 * and afterwards looks at what arrived. The constructor binds, listens and starts the thread; the
 * loop takes one connection at a time, reads the request, records it and answers. The test thread
 * steers the answers through the atomics and the stored upload answer. That answer and the request
 * list are shared under one mutex. A test checks ok() first, since a failed bind leaves neither
 * port nor thread.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brumtest {

// A picture server for the tests on 127.0.0.1: every request is kept whole (request line, headers,
// body); GET answers `getStatus`, POST `postStatus`, each after `delayMs`. One request a connection.
class PictureServer {
public:
    struct Request {
        std::string line;
        std::string headers;
        std::string body;
    };

    PictureServer() {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, so several servers can live in one test;
        // getsockname below reads back the chosen number.
        addr.sin_port = 0;
        if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 8) != 0) {
            ::close(_listen);
            _listen = -1;
            return;
        }
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        _thread = std::thread([this] { run(); });
    }
    ~PictureServer() {
        _stop = true;
        // Shutting the socket down wakes a thread blocked in accept, which then gets a negative
        // result and ends the loop. The descriptor is closed only after the join, so its number
        // can't be reused while the thread still works with it.
        if (_listen >= 0) ::shutdown(_listen, SHUT_RDWR);
        if (_thread.joinable()) _thread.join();
        if (_listen >= 0) ::close(_listen);
    }

    bool ok() const { return _listen >= 0; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    std::vector<Request> requests() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _requests;
    }

    // The whole answer (status line, headers, body) to a POST of /upload.php in place of the usual
    // one; empty: the usual one.
    void answerUploadsWith(std::string raw) {
        std::lock_guard<std::mutex> lock(_mutex);
        _uploadAnswer = std::move(raw);
    }

    std::atomic<int> getStatus{404};
    std::atomic<int> postStatus{200};
    std::atomic<int> delayMs{0};

private:
    void run() {
        while (!_stop) {
            int c = ::accept(_listen, nullptr, nullptr);
            if (c < 0) return;
            std::string in;
            char buf[4096];
            std::size_t end = std::string::npos, need = 0;
            while (true) {
                if (end == std::string::npos) {
                    end = in.find("\r\n\r\n");
                    if (end != std::string::npos) {
                        // lower keeps the length, so an offset found in the lowered copy fits the
                        // original. 15 is the length of "content-length:", and stoul skips the
                        // space after it. Without the header the body counts as empty.
                        auto at = lower(in.substr(0, end)).find("content-length:");
                        need = at == std::string::npos ? 0 : std::stoul(in.substr(at + 15));
                    }
                }
                if (end != std::string::npos && in.size() >= end + 4 + need) break;
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                in.append(buf, std::size_t(n));
            }
            if (end != std::string::npos) {
                Request r;
                const auto lineEnd = in.find("\r\n");
                r.line = in.substr(0, lineEnd);
                r.headers = in.substr(lineEnd + 2, end - lineEnd - 2);
                r.body = in.substr(end + 4, need);
                const bool post = r.line.rfind("POST ", 0) == 0;
                std::string raw;
                {
                    std::lock_guard<std::mutex> lock(_mutex);
                    // Stored before the answer goes out, so a client that has its answer finds the
                    // request in requests().
                    _requests.push_back(r);
                    if (r.line.rfind("POST /upload.php", 0) == 0) raw = _uploadAnswer;
                }
                // The wait is outside the lock, so requests() doesn't block during a long delay.
                // The status is read after it.
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
                const int status = post ? postStatus.load() : getStatus.load();
                const std::string answer = !raw.empty() ? raw
                                                        : "HTTP/1.1 " + std::to_string(status) +
                                                              " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
                ::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            ::close(c);
        }
    }
    static std::string lower(std::string s) {
        for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    }

    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::string _uploadAnswer;
    std::thread _thread;
};

} // namespace brumtest
