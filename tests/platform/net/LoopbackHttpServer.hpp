#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace brumtest {

// A small HTTP/1.1 server on 127.0.0.1 for the web client's tests. The constructor starts it on a
// free port in one thread; the destructor stops and joins it. Every answer closes its connection.
//   /ok        200 "hello from the loopback", with the header "X-Brum: yes"
//   /missing   404            /broken   500
//   /silent    reads the request and never answers
//   /late      200 "late", 1.5 s after the request
//   /moved     302 to /ok     /loop     302 to itself     /toftp    302 to an ftp address
//   /echo      200 "<method> <target>\n<request body>"
//   /redirect?status=N&to=ADDRESS   the redirect N to ADDRESS (written as given)
// refusedPort() is a port on 127.0.0.1 that refuses connections while the server exists.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool ok() const { return _listen >= 0; }
    int port() const { return _port; }
    int refusedPort() const { return _refusedPort; }
    std::string url(const std::string& target) const;

    // Requests read completely, and connections the client has closed before an answer.
    int requests() const { return _requests.load(); }
    int abandoned() const { return _abandoned.load(); }

private:
    void run();

    int _listen = -1;
    int _port = 0;
    int _refused = -1;  // bound, never listening
    int _refusedPort = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::atomic<int> _abandoned{0};
    std::thread _thread;
};

} // namespace brumtest
