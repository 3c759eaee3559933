/*
 * Sends HTTP requests without blocking, through one curl multi handle that moves forward when
 * poll() is called. send() checks a request, builds a Transfer and files it in _transfers under
 * its curl handle. poll() lets curl work, follows the redirects it accepts, moves ended transfers
 * to _delivering and then runs their completions, which run nowhere else. Cancelling marks the
 * state a transfer shares with its CallHandle; dropped() reads that mark and the target's expiry,
 * so a completion that has not started can still be stopped.
 */
#include "platform/net/HttpClient.hpp"

#include "platform/core/CallScope.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

namespace platform {

namespace {

// Never destroyed: a CallScope that goes at exit may still ask for it.
std::shared_ptr<HttpClient>& sharedClient() {
    static auto* client = new std::shared_ptr<HttpClient>;
    return *client;
}

void initCurlOnce() {
    // However many clients are made, and from whichever threads, the global set-up runs once.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can give for bytes above
    // 127; hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A NUL counts too, as it would cut the text short where curl takes a C string. A line break in a
// header value would begin another header line.
bool hasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos || text.find('\0') != std::string::npos;
}

// One part of a parsed address, or empty.
std::string urlPart(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* value = nullptr;
    // A missing part and an error both come back empty: an address without a written port gives ""
    // unless CURLU_DEFAULT_PORT is asked for.
    if (curl_url_get(url, part, &value, flags) != CURLUE_OK || !value) return {};
    std::string text(value);
    curl_free(value);
    return text;
}

// A parsed http(s) address, or null.
struct ParsedURL {
    CURLU* handle = nullptr;
    ~ParsedURL() { curl_url_cleanup(handle); }
};

// The handle stays in `out` even when the address is refused, and the destructor frees it. Pass a
// fresh ParsedURL each time, since an earlier handle would be overwritten.
bool parseURL(const std::string& text, ParsedURL& out) {
    out.handle = curl_url();
    if (!out.handle || hasLineBreak(text)) return false;
    if (curl_url_set(out.handle, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = lower(urlPart(out.handle, CURLUPART_SCHEME));
    if (scheme != "http" && scheme != "https") return false;
    // curl would guess a scheme for "example.com/x"; only addresses that name theirs are taken.
    if (lower(text.substr(0, scheme.size() + 3)) != scheme + "://") return false;
    // Nor "http:///path", which curl would read as the host "path".
    if (text.size() <= scheme.size() + 3 || text[scheme.size() + 3] == '/' || text[scheme.size() + 3] == '\\') return false;
    return !urlPart(out.handle, CURLUPART_HOST).empty();
}

// "scheme://host:port" with the scheme's own port written out: what a redirect must keep.
std::string origin(CURLU* url) {
    return lower(urlPart(url, CURLUPART_SCHEME)) + "://" + lower(urlPart(url, CURLUPART_HOST)) + ":" +
           urlPart(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

// The scheme an address names before "://", lower case; empty when it names none.
std::string schemeOf(const std::string& text) {
    const auto end = text.find("://");
    return end == std::string::npos ? std::string() : lower(text.substr(0, end));
}

// Other 3xx codes, such as 304, are not followed and end in poll() as failed responses.
bool isRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// "host[:port]/path": what the log may say of a request.
std::string logName(CURLU* url) {
    // User name, password, query and fragment are left out, since they can carry credentials.
    std::string name = urlPart(url, CURLUPART_HOST);
    const std::string port = urlPart(url, CURLUPART_PORT);
    if (!port.empty()) name += ":" + port;
    const std::string path = urlPart(url, CURLUPART_PATH);
    return name + (path.empty() ? "/" : path);
}

// The comparison is exact, so "get" in lower case is refused.
bool isKnownMethod(const std::string& method) {
    static const char* const methods[] = {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"};
    return std::any_of(std::begin(methods), std::end(methods), [&](const char* m) { return method == m; });
}

} // namespace

std::optional<WebAddress> WebAddress::parse(const std::string& text, std::string* why) {
    auto refuse = [why](const char* reason) -> std::optional<WebAddress> {
        if (why) *why = reason;
        return std::nullopt;
    };
    ParsedURL url;
    if (!parseURL(text, url)) return refuse("not an http or https address with a host");
    // join() appends to the end of the path, so a query would end up in the middle of the result.
    // The text is searched as well because a bare "?" at the end may yield no query part.
    if (text.find('?') != std::string::npos || !urlPart(url.handle, CURLUPART_QUERY).empty())
        return refuse("an address with a query cannot take a path");
    if (text.find('#') != std::string::npos) return refuse("an address with a fragment cannot take a path");
    WebAddress address;
    address.scheme = lower(urlPart(url.handle, CURLUPART_SCHEME));
    // The parts are read without decoding, so percent escapes stay as written and join() can put
    // them back unchanged.
    address.userinfo = urlPart(url.handle, CURLUPART_USER);
    if (const std::string password = urlPart(url.handle, CURLUPART_PASSWORD); !password.empty())
        address.userinfo += ":" + password;
    address.host = urlPart(url.handle, CURLUPART_HOST);
    // A host is a name of letters, digits, dots and dashes, or a bracketed IPv6 address.
    const bool bracketed = address.host.size() > 2 && address.host.front() == '[' && address.host.back() == ']';
    // For "[::1]" the loop covers just "::1", and only there is a colon let through. An underscore
    // or a percent sign in a host refuses the address.
    for (std::size_t i = bracketed ? 1 : 0; i < address.host.size() - (bracketed ? 1 : 0); ++i) {
        const char c = address.host[i];
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || (bracketed && c == ':');
        if (!ok) return refuse("not an http or https address with a host");
    }
    address.port = urlPart(url.handle, CURLUPART_PORT);
    address.path = urlPart(url.handle, CURLUPART_PATH);
    if (address.path.empty() || address.path.front() != '/') address.path.insert(0, "/");
    // join() relies on this closing slash: "/api" becomes "/api/".
    if (address.path.back() != '/') address.path += '/';
    return address;
}

std::string WebAddress::join(const std::string& relative) const {
    // Leading slashes are dropped so that the result stays below the base path: with path "/api/",
    // "//v1/x" gives "/api/v1/x". An empty or all-slash text gives the base address itself.
    const auto start = relative.find_first_not_of('/');
    return scheme + "://" + (userinfo.empty() ? "" : userinfo + "@") + host + (port.empty() ? "" : ":" + port) + path +
           (start == std::string::npos ? std::string() : relative.substr(start));
}

const std::string* HttpResponse::header(const std::string& name) const {
    const std::string wanted = lower(name);
    for (const auto& [key, value] : headers) {
        // The first match wins when a name is repeated. The pointer leads into `headers`, so it
        // lasts only as long as that list is unchanged.
        if (lower(key) == wanted) return &value;
    }
    return nullptr;
}

// One request from send() to its completion. curl holds raw pointers to this object, its error
// buffer and its body, so it must keep one address while the easy handle lives: hand it on by
// unique_ptr, never by value.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    Completion done;
    CallOptions options;
    std::shared_ptr<ScheduledCallState> state = std::make_shared<ScheduledCallState>();
    std::string method;
    std::string name;    // host and path, for the log
    std::string origin;  // scheme, host and port: where redirects may lead
    int redirects = 0;
    std::string body;  // the request body; curl reads it from here
    std::size_t maxResponseBytes = 0;
    bool tooLarge = false;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes before the header list, which curl uses without copying. It must
        // already be out of the multi handle; drop() and poll() see to that.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        // The check comes before the append, so the body never passes the limit: with a limit of
        // 1000 and 900 bytes held, a chunk of 200 is refused whole.
        if (t->response.body.size() + n > t->maxResponseBytes) {
            t->tooLarge = true;
            return 0;  // curl ends the transfer with a write error
        }
        t->response.body.append(data, n);
        return n;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        std::string line(data, n);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.rfind("HTTP/", 0) == 0) {
            // A new response begins (after a redirect or an interim 1xx): only the last one counts.
            t->response.headers.clear();
            return n;
        }
        const auto colon = line.find(':');
        // A header line holding a line break of its own is malformed: it is not kept.
        if (colon == std::string::npos || colon == 0 || hasLineBreak(line)) return n;
        std::string value = line.substr(colon + 1);
        const auto first = value.find_first_not_of(" \t");
        value = first == std::string::npos ? std::string() : value.substr(first);
        // Repeated names are kept as separate entries in the order received.
        t->response.headers.emplace_back(line.substr(0, colon), std::move(value));
        return n;
    }
};

HttpClient::HttpClient() {
    initCurlOnce();
    _multi = curl_multi_init();
    // Not fatal: without a multi handle send() refuses each request and poll() returns at once.
    if (!_multi) Log::error("[HttpClient] libcurl could not start: no request will be sent");
}

HttpClient::~HttpClient() {
    // The transfers must leave the multi handle before it is cleaned up. Requests still open here
    // get no completion.
    cancelAll();
    if (_multi) curl_multi_cleanup(_multi);
}

const std::shared_ptr<HttpClient>& HttpClient::shared() {
    auto& client = sharedClient();
    // Made on first use, and made anew after resetShared().
    if (!client) client = std::make_shared<HttpClient>();
    return client;
}

void HttpClient::setShared(std::shared_ptr<HttpClient> client) { sharedClient() = std::move(client); }

void HttpClient::resetShared() { sharedClient().reset(); }

HttpClient* HttpClient::existing() { return sharedClient().get(); }

namespace {
const ResetRegistry::Entry registered("HttpClient", ResetRegistry::PLATFORM, [] { HttpClient::resetShared(); });
// An owner's CallScope takes the web requests sent in its group with it, when the client exists.
const CallScope::Canceller cancelsRequests([](CallGroup group) {
    // Asks existing() and not shared(), so that a cancel never creates a client.
    if (HttpClient* http = HttpClient::existing()) http->cancelGroup(group);
});
} // namespace

bool HttpClient::isAcceptedURL(const std::string& url) {
    ParsedURL parsed;
    return parseURL(url, parsed);
}

// A refusal returns an empty handle and never calls `done`. For an accepted request `done` waits
// for a later poll(), even when send() is called from another completion, so it cannot run before
// the caller has the handle.
CallHandle HttpClient::send(HttpRequest request, Completion done, CallOptions options) {
    ParsedURL url;
    if (!parseURL(request.url, url)) {
        // The address may carry what must not be logged; say only what kind of address it is not.
        Log::warn("[HttpClient] request refused: only http and https addresses with a host are accepted");
        return {};
    }
    const std::string name = request.logAs.empty() ? logName(url.handle) : Log::escape(request.logAs);
    if (!isKnownMethod(request.method)) {
        Log::warn("[HttpClient] request to " + name + " refused: unknown method");
        return {};
    }
    for (const auto& [key, value] : request.headers) {
        // A colon in the name would move the split: "a:b" with value "v" would be read as header
        // "a" with value "b: v".
        if (key.empty() || hasLineBreak(key) || hasLineBreak(value) || key.find(':') != std::string::npos) {
            Log::warn("[HttpClient] " + request.method + " " + name + " refused: a header name or value is malformed");
            return {};
        }
    }
    if (!_multi) {
        Log::warn("[HttpClient] " + request.method + " " + name + " not sent: libcurl is not available");
        return {};
    }

    // Owned by this function until it is filed in _transfers, so a return before that frees the
    // curl handle and the header list.
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy) {
        Log::error("[HttpClient] " + request.method + " " + name + " not sent: libcurl could not make a request");
        return {};
    }
    std::string address = urlPart(url.handle, CURLUPART_URL);
    if (!request.query.empty()) {
        std::string query = urlPart(url.handle, CURLUPART_QUERY);
        for (const auto& [key, value] : request.query) {
            char* k = curl_easy_escape(t->easy, key.data(), static_cast<int>(key.size()));
            char* v = curl_easy_escape(t->easy, value.data(), static_cast<int>(value.size()));
            // Adds to a query the address already has: "a=1" with the pair "q", "x y" becomes
            // "a=1&q=x%20y".
            if (k && v) query += (query.empty() ? "" : "&") + std::string(k) + "=" + v;
            curl_free(k);
            curl_free(v);
        }
        // Put together as text: curl's own query setters change the case of the escapes.
        const std::string fragment = urlPart(url.handle, CURLUPART_FRAGMENT);
        // Both are cleared so that the address read back stops at the path; the new query and then
        // the old fragment can follow it as text.
        curl_url_set(url.handle, CURLUPART_QUERY, nullptr, 0);
        curl_url_set(url.handle, CURLUPART_FRAGMENT, nullptr, 0);
        address = urlPart(url.handle, CURLUPART_URL) + "?" + query + (fragment.empty() ? "" : "#" + fragment);
    }

    CURL* e = t->easy;
    t->done = std::move(done);
    t->options = std::move(options);
    t->method = request.method;
    t->name = name;
    t->origin = origin(url.handle);
    t->body = std::move(request.body);
    t->maxResponseBytes = request.maxResponseBytes;

    // curl copies this string, so `address` may go out of scope. The body and the header list are
    // not copied and therefore live in the Transfer.
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    // Keeps curl from using signals for timeouts, which would disturb a program with threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, in poll(), only where they may lead.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // A timeout that is no number gets the default; any other is kept between 1 ms and an hour.
    const double timeout = std::isnan(request.timeoutSeconds) ? HttpRequest{}.timeoutSeconds : request.timeoutSeconds;
    // The lower bound matters because curl takes a timeout of 0 as no limit: 0 seconds becomes 1
    // ms, 2.5 becomes 2500 ms and 5000 becomes 3600000 ms.
    const long timeoutMs = static_cast<long>(std::clamp(timeout, 0.001, 3600.0) * 1000.0);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Stops a response early when the server announces its size; onBody() enforces the limit when
    // it does not.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());

    if (request.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        // This changes only the method name on the request line; the POST options below supply the
        // body. A POST sets them even when its body is empty.
        if (request.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (request.method == "POST" || !t->body.empty()) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // With the size given, curl does not look for a closing NUL, so the body may hold any
            // bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
            // curl keeps this pointer, so t->body must not change until the transfer is over,
            // redirects included.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
        }
    }
    for (const auto& [key, value] : request.headers) {
        t->headerList = curl_slist_append(t->headerList, (key + ": " + value).c_str());
    }
    // The body goes with the headers, without waiting for a "100 Continue".
    t->headerList = curl_slist_append(t->headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

    if (curl_multi_add_handle(_multi, e) != CURLM_OK) {
        Log::error("[HttpClient] " + t->method + " " + name + " not sent: libcurl refused the request");
        return {};
    }
    Log::info("[HttpClient] " + t->method + " " + name);
    // Built before `t` is moved into the map, as `t` is null afterwards.
    CallHandle handle(t->state);
    _transfers.emplace(e, std::move(t));
    return handle;
}

// Returns an empty string once the request is under way again, otherwise the reason it is not. The
// easy handle must already be out of the multi handle, because it is added again here; on success
// the caller puts the transfer back into _transfers.
std::string HttpClient::followRedirect(Transfer& t) {
    char* location = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
    if (!location || !*location) return "the redirect names no address";
    // curl has already resolved a relative Location into a full address. The text belongs to the
    // easy handle, so it is copied before that handle is changed.
    const std::string target(location);
    ParsedURL next;
    if (!parseURL(target, next)) {
        const std::string scheme = schemeOf(target);
        // Only a short scheme is quoted, such as "ftp"; the rest of the target stays out of the
        // message, which is logged.
        const bool named = !scheme.empty() && scheme.size() <= 16;
        return "the redirect to " +
               (named ? "a " + Log::escape(scheme) + " address" : std::string("an address that is not http or https")) +
               " is not followed";
    }
    if (origin(next.handle) != t.origin) return "the redirect to another host, port or scheme is not followed";
    const long status = t.response.status;
    // 307 and 308 repeat the request with its method and body. With the other codes a POST would
    // usually turn into a GET, so a POST answered with 302 is refused while a GET is followed.
    const bool keepsBody = status == 307 || status == 308;
    if (!keepsBody && t.method != "GET" && t.method != "HEAD") return "the redirect would drop the request body; not followed";
    // Tested before counting, so exactly MAX_REDIRECTS hops are followed and the next one is
    // refused.
    if (t.redirects >= MAX_REDIRECTS) return "more than " + std::to_string(MAX_REDIRECTS) + " redirects";
    ++t.redirects;
    // Cleared so that the redirect's own body neither counts towards maxResponseBytes nor shows up
    // in the final result.
    t.response = HttpResponse{};
    t.tooLarge = false;
    t.errorText[0] = '\0';
    curl_easy_setopt(t.easy, CURLOPT_URL, target.c_str());
    if (curl_multi_add_handle(_multi, t.easy) != CURLM_OK) return "libcurl refused the redirected request";
    return {};
}

bool HttpClient::dropped(const Transfer& t) const {
    if (t.state->cancelled) return true;
    // Expiry counts only when a target was given; a request without one goes on until it ends or
    // is cancelled.
    return hasCallTarget(t.options.target) && t.options.target.expired();
}

// Takes the transfer away from curl but leaves the map entry, which the callers erase because they
// are walking the map. Its completion will not run.
void HttpClient::drop(Transfer& t) {
    t.state->cancelled = true;
    curl_multi_remove_handle(_multi, t.easy);
    Log::info("[HttpClient] " + t.method + " " + t.name + " cancelled");
}

void HttpClient::cancelGroup(CallGroup group) {
    // Group 0 cancels nothing; otherwise requests left with group 0 would all be dropped together.
    if (group == 0) return;
    for (auto it = _transfers.begin(); it != _transfers.end();) {
        if (it->second->options.group == group) {
            drop(*it->second);
            it = _transfers.erase(it);
        } else {
            ++it;
        }
    }
    // These have ended and wait for their completions. They are marked, not erased, because poll()
    // may be walking this list further up the call stack.
    for (auto& t : _delivering) {
        if (t->options.group == group) t->state->cancelled = true;
    }
}

void HttpClient::cancelAll() {
    for (auto& [easy, t] : _transfers) drop(*t);
    _transfers.clear();
    for (auto& t : _delivering) t->state->cancelled = true;
}

std::size_t HttpClient::activeCount() const {
    // Leaves out requests that are cancelled or whose target has expired but which poll() has not
    // removed yet.
    return static_cast<std::size_t>(std::count_if(_transfers.begin(), _transfers.end(),
                                                  [this](const auto& entry) { return !dropped(*entry.second); }));
}

void HttpClient::poll() {
    // A completion may call poll() itself; the flag makes that inner call do nothing, so the
    // delivery in progress is not started twice or cleared underneath.
    if (_polling || !_multi) return;
    // Done in a destructor so that the flag and the list are also cleared when a completion
    // throws.
    struct Polling {
        HttpClient& client;
        explicit Polling(HttpClient& c) : client(c) { client._polling = true; }
        ~Polling() {
            client._polling = false;
            client._delivering.clear();
        }
    } polling(*this);

    // Dropped requests go first, so curl does no more work for them and their outcome is not
    // delivered.
    for (auto it = _transfers.begin(); it != _transfers.end();) {
        if (dropped(*it->second)) {
            drop(*it->second);
            it = _transfers.erase(it);
        } else {
            ++it;
        }
    }
    if (_transfers.empty()) return;
    int running = 0;
    // Does what can be done now without waiting for the network; onHeader() and onBody() are
    // called from in here.
    curl_multi_perform(_multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(_multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = _transfers.find(msg->easy_handle);
        if (it == _transfers.end()) continue;
        // Ownership moves out of the map before the entry is erased; otherwise the erase would
        // destroy the transfer while curl still holds its handle.
        std::unique_ptr<Transfer> t = std::move(it->second);
        _transfers.erase(it);
        const CURLcode result = msg->data.result;  // msg is invalid once the handle is removed
        curl_multi_remove_handle(_multi, t->easy);
        HttpResponse& r = t->response;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
        if (result == CURLE_OK && isRedirect(r.status)) {
            const std::string refused = followRedirect(*t);
            if (refused.empty()) {
                Transfer* again = t.get();
                _transfers.emplace(again->easy, std::move(t));
                continue;
            }
            r.error = "HTTP " + std::to_string(r.status) + ": " + refused;
            Log::warn("[HttpClient] " + t->method + " " + t->name + " failed: " + r.error);
        } else if (result != CURLE_OK) {
            // When onBody() stops the transfer, curl reports just a write error, so the size limit
            // is named here instead.
            const std::string reason = t->tooLarge ? "the response is larger than " + std::to_string(t->maxResponseBytes) + " bytes"
                                                   : std::string(curl_easy_strerror(result));
            r.error = t->tooLarge || !t->errorText[0] ? reason : std::string(t->errorText);
            // curl's detailed message may name the redirect target; the log keeps to the generic one.
            Log::warn("[HttpClient] " + t->method + " " + t->name + " failed: " + reason);
        } else if (r.status < 200 || r.status > 299) {
            // The status, headers and body stay in the response, so the completion can read what
            // the server said about the error.
            r.error = "HTTP " + std::to_string(r.status);
            Log::warn("[HttpClient] " + t->method + " " + t->name + " failed: " + r.error);
        } else {
            r.ok = true;
            Log::info("[HttpClient] " + t->method + " " + t->name + ": " + std::to_string(r.status));
        }
        // Completions wait until curl's messages are all read, because they may call send() or
        // cancelGroup(), which change the multi handle and _transfers.
        _delivering.push_back(std::move(t));
    }
    // Completions may send and cancel; an index survives both.
    for (std::size_t i = 0; i < _delivering.size(); ++i) {
        Transfer& t = *_delivering[i];
        if (dropped(t)) continue;  // cancelled by a completion earlier in this poll
        // Set before the call, so the shared state already reads as finished while the completion
        // runs.
        t.state->finished = true;
        if (t.done) t.done(t.response);
    }
}

} // namespace platform
