#pragma once

#include "platform/core/CallHandle.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// An http or https address that paths are joined to (a server's base address), read once into its
// parts. An address with a query or a fragment cannot be joined to and is refused, as is one without
// a host or of another scheme.
struct WebAddress {
    std::string scheme;    // "http" or "https"
    std::string userinfo;  // "user" or "user:password" as the address writes it; empty: none
    std::string host;      // as the address writes it ("[::1]" for an IPv6 address)
    std::string port;      // empty: the scheme's own
    std::string path;      // begins and ends with "/"

    // The parts of `text`, or nothing; `why` then says in a few words what is wrong, without
    // quoting the address.
    static std::optional<WebAddress> parse(const std::string& text, std::string* why = nullptr);
    // The address of `relative` (an escaped path; leading slashes are dropped) below this one's path:
    // "http://h" joined with "fb/x.png" is "http://h/fb/x.png", "http://h/pics" with it
    // "http://h/pics/fb/x.png".
    std::string join(const std::string& relative) const;
};

struct HttpRequest {
    // GET, HEAD, POST, PUT, PATCH or DELETE.
    std::string method = "GET";
    // An http:// or https:// address with a host. Its own query, if any, is kept as written.
    std::string url;
    // Query arguments added to the address; the client escapes every name and value.
    HttpFields query;
    // Request headers as name and value; neither may hold a line break.
    HttpFields headers;
    std::string body;
    // The whole exchange, connection and redirects included; kept between 1 ms and an hour.
    double timeoutSeconds = 30;
    // A longer response body fails the request.
    std::size_t maxResponseBytes = 16 * 1024 * 1024;
    // What the log calls the request in place of its host and path (for an address that is a
    // setting kept out of the log); empty: the host and path.
    std::string logAs;
};

struct HttpResponse {
    // True when the exchange completed with a 2xx status; a non-2xx status is a failure too.
    bool ok = false;
    // The last status received (0 when no response came).
    long status = 0;
    // The headers of the final response, in the order received.
    HttpFields headers;
    std::string body;
    // Why it failed: curl's message for a transport error, "HTTP <status>" for a non-2xx status.
    std::string error;

    // The value of a header of the final response (names compared without case), or nullptr.
    const std::string* header(const std::string& name) const;
};

// Requests over HTTP and HTTPS without blocking a frame: libcurl's multi interface, driven by poll()
// on the main thread. No thread of its own.
//
// - Every call, and every completion, is on the main thread. The App makes a client shared() and
//   polls it once a frame in its input phase, just after the mixer's pump, so completions arrive
//   inside the frame loop, before the frame's timers and animations.
// - poll() delivers the requests that finished since the last poll in the order they finished.
//   A completion may send or cancel requests: a request it cancels that finished in the same poll
//   is not delivered; one it sends starts at the next poll. poll() called from a completion does
//   nothing.
// - send() answers a handle; cancel() on it, cancelGroup() of its options' group (a CallScope's
//   cancel() does that on the shared client), or the options' target going away drops the request:
//   its completion never runs and the transfer is aborted at once (cancelGroup, cancelAll) or at the
//   next poll (handle, target). A refused request (below)
//   answers an empty handle, logs why, and never completes.
// - Only http and https addresses are accepted. A redirect is followed only to the same scheme,
//   host and port, at most 3 times, and only when the request stays what it was: any redirect of a
//   GET or HEAD, a 307 or 308 of a request with a body (which is sent again). Any other redirect
//   completes the request as a failure naming its status and why it was not followed. TLS
//   certificates and host names are always verified. Loopback addresses never go through a proxy.
// - One line of the log tells each request's outcome: its status, or why it failed.
// - The log names the method, the host and the path of a request (or its logAs), never its query,
//   headers or body.
// - Destroying the client (or cancelAll) aborts every transfer without completions.
class HttpClient final {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    static constexpr int MAX_REDIRECTS = 3;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the game sends through: the App's while it runs; until then (and after
    // resetShared, which tests use) one made on first use.
    static const std::shared_ptr<HttpClient>& shared();
    static void setShared(std::shared_ptr<HttpClient> client);
    static void resetShared();
    // The shared client when there is one, without making one; nullptr otherwise.
    static HttpClient* existing();

    CallHandle send(HttpRequest request, Completion done, CallOptions options = {});
    void cancelGroup(CallGroup group);
    void cancelAll();
    void poll();

    // Requests sent and neither delivered nor dropped.
    std::size_t activeCount() const;

    // Whether send() accepts the address: http or https, with a host.
    static bool isAcceptedURL(const std::string& url);

private:
    struct Transfer;

    void drop(Transfer& transfer);
    // Sends a finished redirect on to its target; answers why not (then it completes as a failure).
    std::string followRedirect(Transfer& transfer);
    bool dropped(const Transfer& transfer) const;

    void* _multi = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;  // in flight, by curl easy handle
    std::vector<std::unique_ptr<Transfer>> _delivering;     // finished, completions running
    bool _polling = false;
};

} // namespace platform
