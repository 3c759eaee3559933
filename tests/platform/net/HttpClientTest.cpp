#include "platform/net/HttpClient.hpp"

#include "platform/core/CallScope.hpp"
#include "platform/core/Log.hpp"
#include "platform/net/LoopbackHttpServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::Log;

namespace {

std::size_t threadCount() {
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++n;
    }
    return n;
}

// Polls as a frame loop would, every few milliseconds, until `done` or ten seconds have passed.
template <typename Done>
bool pollUntil(HttpClient& client, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

HttpRequest get(const std::string& url, double timeout = 5) {
    HttpRequest r;
    r.url = url;
    r.timeoutSeconds = timeout;
    return r;
}

} // namespace

// Every kind of answer, sent at once to a server of our own on 127.0.0.1: each completion arrives
// once, on this thread, from poll(), in the order the exchanges finished; a cancelled request
// never completes; refused addresses never reach the network; the log names method, host and path
// and nothing the request carried.
TEST(HttpClient, AnswersFromALoopbackServer) {
    const std::size_t threadsBefore = threadCount();
    Log::Capture log;
    {
        brumtest::LoopbackHttpServer server;
        ASSERT_TRUE(server.ok());
        HttpClient client;

        HttpRequest echo = get(server.url("/echo"));
        echo.query = {{"q", "a b&c=d/\xC3\xA9"}, {"token", "s3cr3t"}};
        echo.headers = {{"X-Api-Key", "k3y-value"}};
        HttpRequest post = get(server.url("/echo"));
        post.method = "POST";
        post.body = std::string("\x89PNG\0\r\nbytes", 12);

        const struct Case {
            const char* what;
            HttpRequest request;
            bool ok;
            long status;
            std::string body;   // the body, exactly (when not empty)
            std::string error;  // a piece of the error (when not empty)
        } cases[] = {
            {"200 with a body", get(server.url("/ok")), true, 200, "hello from the loopback", ""},
            {"404", get(server.url("/missing")), false, 404, "no such page", "HTTP 404"},
            {"500", get(server.url("/broken")), false, 500, "it broke", "HTTP 500"},
            {"a server that never answers", get(server.url("/silent"), 0.3), false, 0, "", "timed out"},
            {"a refused port", get("http://127.0.0.1:" + std::to_string(server.refusedPort()) + "/ok"), false, 0, "",
             "connect"},
            {"a redirect", get(server.url("/moved")), true, 200, "hello from the loopback", ""},
            {"endless redirects", get(server.url("/loop")), false, 302, "", "redirects"},
            {"a redirect away from http", get(server.url("/toftp")), false, 302, "", "ftp"},
            {"escaped query arguments", echo, true, 200, "GET /echo?q=a%20b%26c%3Dd%2F%C3%A9&token=s3cr3t\n", ""},
            {"a POST body", post, true, 200, "POST /echo\n" + post.body, ""},
            {"an answer that comes late", get(server.url("/late")), true, 200, "late", ""},
        };
        std::vector<std::optional<HttpResponse>> got(std::size(cases));
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            auto handle = client.send(cases[i].request, [&, i](const HttpResponse& r) {
                EXPECT_FALSE(got[i]) << cases[i].what << " completed twice";
                got[i] = r;
                order.push_back(i);
            });
            EXPECT_TRUE(handle.pending()) << cases[i].what;
        }
        bool cancelledRan = false;
        auto cancelled = client.send(get(server.url("/silent")), [&](const HttpResponse&) { cancelledRan = true; });
        client.poll();
        cancelled.cancel();
        EXPECT_FALSE(cancelled.pending());

        for (const std::string url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "javascript:alert(1)",
                                      "127.0.0.1/ok", "http://", "http:///ok", "gopher://127.0.0.1:70/"}) {
            bool ran = false;
            auto handle = client.send(get(url), [&](const HttpResponse&) { ran = true; });
            EXPECT_FALSE(handle.pending()) << url;
            EXPECT_FALSE(HttpClient::isAcceptedURL(url)) << url;
            client.poll();
            EXPECT_FALSE(ran) << url;
        }
        EXPECT_TRUE(log.contains("request refused: only http and https"));

        ASSERT_TRUE(pollUntil(client, [&] { return order.size() == std::size(cases); }))
            << order.size() << " of " << std::size(cases) << " completed";
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.what);
            ASSERT_TRUE(got[i]);
            EXPECT_EQ(got[i]->ok, c.ok) << got[i]->error;
            EXPECT_EQ(got[i]->status, c.status);
            if (!c.body.empty()) {
                EXPECT_EQ(got[i]->body, c.body);
            }
            if (!c.error.empty()) {
                EXPECT_NE(got[i]->error.find(c.error), std::string::npos) << got[i]->error;
            }
            if (c.ok) {
                EXPECT_TRUE(got[i]->error.empty());
            }
        }
        ASSERT_NE(got[0]->header("x-brum"), nullptr);
        EXPECT_EQ(*got[0]->header("x-brum"), "yes");
        ASSERT_NE(got[5]->header("X-Brum"), nullptr) << "the headers are those of the final answer";
        // Completion order: the late answer comes last although it was asked for early.
        EXPECT_EQ(order.back(), std::size(cases) - 1);
        EXPECT_EQ(client.activeCount(), 0u);
        EXPECT_FALSE(cancelledRan);
        // The cancelled transfer was aborted: its connection closes without an answer.
        EXPECT_TRUE(pollUntil(client, [&] { return server.abandoned() >= 1; }));

        const std::string host = "127.0.0.1:" + std::to_string(server.port());
        EXPECT_TRUE(log.contains("[HttpClient] GET " + host + "/ok"));
        EXPECT_TRUE(log.contains("[HttpClient] GET " + host + "/missing failed: HTTP 404"));
        EXPECT_TRUE(log.contains("[HttpClient] POST " + host + "/echo"));
        for (const std::string& line : log.lines()) {
            for (const char* secret : {"s3cr3t", "k3y-value", "a%20b", "q=", "PNG"})
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    EXPECT_EQ(threadCount(), threadsBefore) << "a thread is still running";
}

// A redirect is followed only where it keeps the scheme, the host and the port, and only when the
// request stays what it was (a 307 or 308 sends the body again; a 301, 302 or 303 would turn a POST
// into a GET). Any other redirect is a failure with its status, and the other server hears nothing.
TEST(HttpClient, RedirectsKeepTheirHostAndTheirRequest) {
    brumtest::LoopbackHttpServer server, other;
    ASSERT_TRUE(server.ok() && other.ok());
    HttpClient client;
    Log::Capture log;
    auto to = [&](int status, const std::string& target) {
        return server.url("/redirect?status=" + std::to_string(status) + "&to=" + target);
    };
    const std::string otherPort = other.url("/echo");
    const struct Case {
        const char* what;
        std::string method;
        std::string url;
        bool ok;
        long status;
        std::string body;   // the body, exactly (when ok)
        std::string error;  // a piece of the error (when not ok)
    } cases[] = {
        {"GET 302 on the same server", "GET", to(302, "/echo"), true, 200, "GET /echo\n", ""},
        {"GET 301 to an absolute address of the same server", "GET", to(301, server.url("/echo")), true, 200,
         "GET /echo\n", ""},
        {"GET 302 to another port", "GET", to(302, otherPort), false, 302, "", "another host, port or scheme"},
        {"GET 308 to another port", "GET", to(308, otherPort), false, 308, "", "another host, port or scheme"},
        {"GET 302 to https on the same host", "GET", to(302, "https://127.0.0.1:" + std::to_string(server.port()) + "/echo"),
         false, 302, "", "another host, port or scheme"},
        {"POST 307 on the same server", "POST", to(307, "/echo"), true, 200, "POST /echo\npicture", ""},
        {"POST 308 on the same server", "POST", to(308, "/echo"), true, 200, "POST /echo\npicture", ""},
        {"POST 302 on the same server", "POST", to(302, "/echo"), false, 302, "", "drop the request body"},
        {"POST 303 on the same server", "POST", to(303, "/echo"), false, 303, "", "drop the request body"},
        {"POST 307 to another port", "POST", to(307, otherPort), false, 307, "", "another host, port or scheme"},
        {"a redirect without an address", "GET", server.url("/redirect?status=302&to="), false, 302, "", "no address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        HttpRequest request = get(c.url);
        request.method = c.method;
        if (c.method == "POST") request.body = "picture";
        std::optional<HttpResponse> got;
        int completions = 0;
        client.send(request, [&](const HttpResponse& r) {
            got = r;
            ++completions;
        });
        ASSERT_TRUE(pollUntil(client, [&] { return got.has_value(); }));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(got->ok, c.ok) << got->error;
        EXPECT_EQ(got->status, c.status);
        if (c.ok) {
            EXPECT_EQ(got->body, c.body);
        } else {
            EXPECT_EQ(got->error.rfind("HTTP " + std::to_string(c.status) + ": ", 0), 0u) << got->error;
            EXPECT_NE(got->error.find(c.error), std::string::npos) << got->error;
        }
        int outcomes = 0;
        for (const std::string& line : log.lines())
            if (line.find(" failed: ") != std::string::npos || line.find(": 200") != std::string::npos) ++outcomes;
        EXPECT_EQ(outcomes, 1) << "one line tells the outcome";
    }
    EXPECT_EQ(other.requests(), 0) << "a redirect reached another server";
}

// Requests go with their owner: a group cancels all of its requests at once, a request whose target
// is gone is dropped at the next poll, and a destroyed client aborts what it still has in flight.
TEST(HttpClient, CancelledWithTheirGroupTargetOrClient) {
    brumtest::LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    int completions = 0;
    auto count = [&](const HttpResponse&) { ++completions; };
    {
        HttpClient client;
        const platform::CallGroup screen = platform::newCallGroup();
        auto owner = std::make_shared<int>(1);
        auto a = client.send(get(server.url("/silent")), count, platform::CallOptions::inGroup(screen));
        auto b = client.send(get(server.url("/late")), count, platform::CallOptions::inGroup(screen));
        auto c = client.send(get(server.url("/late")), count, platform::CallOptions(owner));
        client.send(get(server.url("/silent")), count);
        client.poll();
        EXPECT_EQ(client.activeCount(), 4u);
        client.cancelGroup(screen);
        EXPECT_FALSE(a.pending());
        EXPECT_FALSE(b.pending());
        EXPECT_EQ(client.activeCount(), 2u);
        owner.reset();
        EXPECT_EQ(client.activeCount(), 1u);
        client.poll();
        EXPECT_FALSE(c.pending());
        // Past the late answer's time: nothing of the dropped requests arrives.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1700);
        pollUntil(client, [&] { return std::chrono::steady_clock::now() > until; });
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(client.activeCount(), 1u);
    }
    EXPECT_EQ(completions, 0);
    // The server sees all four connections close unanswered.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.abandoned() < 4 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(server.abandoned(), 4);
}

// A completion may cancel a request that finished in the same poll (it is then not delivered) and
// may send a new one, which starts at a later poll.
TEST(HttpClient, CompletionsMayCancelAndSend) {
    brumtest::LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    HttpClient client;
    std::vector<std::string> seen;
    platform::CallHandle handles[2];
    for (int i = 0; i < 2; ++i) {
        handles[i] = client.send(get(server.url("/ok")), [&, i](const HttpResponse&) {
            seen.push_back("ok");
            handles[1 - i].cancel();
            client.send(get(server.url("/missing")), [&](const HttpResponse& r) { seen.push_back(std::to_string(r.status)); });
            client.poll();  // does nothing inside a completion
        });
    }
    // Both requests reach the server; both answers are then waiting when the next poll reads them.
    ASSERT_TRUE(pollUntil(client, [&] { return server.requests() >= 2 || !seen.empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(pollUntil(client, [&] { return seen.size() >= 2; }));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    pollUntil(client, [&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_EQ(seen, (std::vector<std::string>{"ok", "404"}));
    EXPECT_EQ(client.activeCount(), 0u);
}

// An owner's CallScope takes its web requests with it, on the shared client as the game sends them;
// requests of other owners go on. Without a shared client a scope makes none.
TEST(HttpClient, ACallScopeCancelsItsRequests) {
    HttpClient::resetShared();
    { platform::CallScope idle; }
    EXPECT_EQ(HttpClient::existing(), nullptr);

    brumtest::LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    const auto client = HttpClient::shared();
    EXPECT_EQ(HttpClient::existing(), client.get());
    std::vector<std::string> seen;
    auto first = std::make_unique<platform::CallScope>();
    platform::CallScope second;
    auto a = client->send(get(server.url("/ok")), [&](const HttpResponse&) { seen.push_back("first"); },
                          platform::CallOptions::inGroup(first->group()));
    auto b = client->send(get(server.url("/ok")), [&](const HttpResponse&) { seen.push_back("second"); },
                          platform::CallOptions::inGroup(second.group()));
    client->poll();
    first.reset();
    EXPECT_FALSE(a.pending());
    EXPECT_TRUE(b.pending());
    ASSERT_TRUE(pollUntil(*client, [&] { return !seen.empty(); }));
    EXPECT_EQ(seen, std::vector<std::string>{"second"});
    EXPECT_EQ(client->activeCount(), 0u);
    HttpClient::resetShared();
}
