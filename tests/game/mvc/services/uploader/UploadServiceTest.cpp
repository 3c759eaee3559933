/*
 * Exercises the upload service against a real local server: uploads, existence checks, the address
 * they are joined to and the log lines they leave. The service and the HTTP client keep static
 * state, so the fixture resets both around each test and points the service at a fresh server. A
 * test starts a request with callbacks that set local variables, polls the shared client until one
 * of them changes, and then compares the callbacks, the requests the server recorded and the
 * captured log.
 */
#include "game/mvc/services/uploader/UploadService.hpp"

#include "platform/core/CoreReset.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/encode/ImageEncoder.hpp"
#include "platform/net/HttpClient.hpp"
#include "game/mvc/services/uploader/PictureServer.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <mutex>
#include <thread>

using game::UploadService;
using platform::Log;

namespace {

using brumtest::PictureServer;

// Undoes percent-encoding: "%20" becomes a space and the index skips the two digits. A "%" with
// fewer than two characters after it is copied as it stands, and a "+" stays a plus.
std::string decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A log line without its level ("warning: ", "error: ").
std::string withoutLevel(const std::string& line) {
    for (const char* level : {"warning: ", "error: "})
        if (line.rfind(level, 0) == 0) return line.substr(std::string(level).size());
    return line;
}

// The query of a request line as decoded name=value pairs in order.
std::vector<std::pair<std::string, std::string>> queryOf(const std::string& line) {
    std::vector<std::pair<std::string, std::string>> out;
    const auto q = line.find('?');
    const auto sp = line.rfind(' ');
    if (q == std::string::npos) return out;
    std::string query = line.substr(q + 1, sp - q - 1);
    std::size_t at = 0;
    // The bound is inclusive so that an empty last piece still counts: "a=1&" gives two pairs, the
    // second with an empty name and value. A stray separator therefore shows in the number of
    // pairs.
    while (at <= query.size()) {
        auto amp = query.find('&', at);
        if (amp == std::string::npos) amp = query.size();
        std::string pair = query.substr(at, amp - at);
        auto eq = pair.find('=');
        out.emplace_back(decode(pair.substr(0, eq)), eq == std::string::npos ? "" : decode(pair.substr(eq + 1)));
        at = amp + 1;
    }
    return out;
}

class UploadServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::CoreReset::all();
        platform::HttpClient::resetShared();
        UploadService::reset();
        ASSERT_TRUE(server.ok());
        // Set after the reset, so that each test talks to the port of its own server.
        UploadService::setPictureServer(server.base());
    }
    void TearDown() override {
        platform::HttpClient::resetShared();
        UploadService::reset();
        platform::CoreReset::all();
    }
    // Polls the shared client until `done` or 10 s; answers the polls it took.
    static int pollUntil(const std::function<bool()>& done) {
        int polls = 0;
        // At the deadline the loop just ends, so the caller has to check its condition again after
        // the call.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            platform::HttpClient::shared()->poll();
            ++polls;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return polls;
    }
    // Polls a little longer, for answers that should not come.
    static void drain() {
        // 40 rounds of 5 ms give a late or doubled answer at least 200 ms to show up.
        for (int i = 0; i < 40; ++i) {
            platform::HttpClient::shared()->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // A 6 x 4 picture: transparent but for one opaque red pixel and one half-transparent blue one.
    static platform::BitmapData picture() {
        platform::BitmapData b(6, 4, 0x00000000u);
        // Colours are 0xAARRGGBB: 0x800000FF is blue with alpha 128 of 255.
        b.setPixel32(1, 1, 0xFFFF0000u);
        b.setPixel32(2, 1, 0x800000FFu);
        return b;
    }

    PictureServer server;
    Log::Capture log;
};

TEST_F(UploadServiceTest, UploadsThePictureOverWhiteWithAnEncodedQuery) {
    // The name holds a space, "&", "#" and "?", which could split or cut the request line if they
    // went out raw. Exactly two pairs that decode to the given values show that it was encoded.
    const std::string name = "Tiger & co #1?.png";
    bool succeeded = false;
    UploadService::uploadIcon(name, picture(), UploadService::TANK_FOLDER, [&] { succeeded = true; }, {});
    pollUntil([&] { return succeeded; });
    ASSERT_TRUE(succeeded);
    const auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].line.rfind("POST /upload.php?", 0), 0u) << got[0].line;
    const auto query = queryOf(got[0].line);
    ASSERT_EQ(query.size(), 2u) << got[0].line;
    EXPECT_EQ(query[0], (std::pair<std::string, std::string>{"filename", name}));
    EXPECT_EQ(query[1], (std::pair<std::string, std::string>{"destination", "fb/thumbnails/tanks"}));
    EXPECT_NE(got[0].headers.find("Content-type: application/octet-stream"), std::string::npos) << got[0].headers;

    const auto image = platform::ImageEncoder::decode(std::vector<std::uint8_t>(got[0].body.begin(), got[0].body.end()));
    ASSERT_EQ(image.width, 6);
    ASSERT_EQ(image.height, 4);
    auto rgba = [&](int x, int y) {
        // Four bytes a pixel, row by row: (2, 1) starts at byte (1 * 6 + 2) * 4 = 32.
        const std::uint8_t* p = image.pixels.data() + (y * image.width + x) * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(rgba(0, 0), (std::array<int, 4>{255, 255, 255, 255})) << "white where it was transparent";
    EXPECT_EQ(rgba(1, 1), (std::array<int, 4>{255, 0, 0, 255}));
    // Blue at alpha 128 over white leaves 255 * (255 - 128) / 255 = 127 of red, while blue stays
    // 255 and the result is opaque. The tolerance of 2 covers rounding in the blend.
    EXPECT_NEAR(rgba(2, 1)[0], 127, 2);
    EXPECT_EQ(rgba(2, 1)[2], 255);
    EXPECT_EQ(rgba(2, 1)[3], 255);

    EXPECT_TRUE(log.contains("UploadService uploadIcon {pictureServer}upload.php?filename="));
    EXPECT_TRUE(log.contains("bytes)"));
    EXPECT_TRUE(log.contains("UploadService upload answered HTTP 200"));
    EXPECT_FALSE(log.contains(server.base())) << "the server's address stays out of the log";
    EXPECT_FALSE(log.contains("127.0.0.1"));
}

TEST_F(UploadServiceTest, BodyFormatFollowsTheExtension) {
    const auto bitmap = picture();
    const auto png = UploadService::imageBytes("a.png", bitmap);
    const auto jpg = UploadService::imageBytes("a.jpg", bitmap);
    // The sizes are asserted first because the indexing below would run past a shorter vector. A
    // PNG file starts with an eight-byte signature whose second byte is "P"; a JPEG file starts
    // with 0xFF 0xD8.
    ASSERT_GE(png.size(), 8u);
    ASSERT_GE(jpg.size(), 3u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    const auto decoded = platform::ImageEncoder::decode(jpg);
    EXPECT_EQ(decoded.width, 6);
    EXPECT_TRUE(UploadService::imageBytes("a.gif", bitmap).empty());
}

TEST_F(UploadServiceTest, RefusalsSendNothingAndFail) {
    std::vector<std::string> failures;
    auto onFail = [&](const std::string& why) { failures.push_back(why); };
    // The three refusals have different causes: an extension that gives no image bytes, no
    // address, and an address that is neither http nor https. Here and in other tests an empty
    // callback stands for the outcome that is not expected.
    UploadService::uploadIcon("a.gif", picture(), "x", {}, onFail);
    UploadService::setPictureServer("");
    UploadService::uploadIcon("a.png", picture(), "x", {}, onFail);
    UploadService::setPictureServer("ftp://127.0.0.1/");
    UploadService::uploadIcon("a.png", picture(), "x", {}, onFail);
    drain();
    EXPECT_EQ(failures.size(), 3u);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(log.contains("no image bytes"));
    EXPECT_TRUE(log.contains("no picture server is set"));
}

TEST_F(UploadServiceTest, NonSuccessUploadIsAFailure) {
    // The server does answer here, so the log says "answered" although the failure callback runs.
    // The next test shows "upload failed:" for redirects that are not followed and for broken
    // transfers.
    server.postStatus = 500;
    std::string why;
    bool done = false;
    UploadService::uploadIcon("a.png", picture(), "x", [&] { done = true; }, [&](const std::string& w) {
        why = w;
        done = true;
    });
    pollUntil([&] { return done; });
    EXPECT_EQ(why, "HTTP 500");
    EXPECT_TRUE(log.contains("UploadService upload answered HTTP 500"));
}

// However an upload ends (a whole answer, a redirect, a transfer cut short, a body too large), it
// ends once: one answer runs, one line of the service tells the outcome and the client's line agrees
// with it. A redirect is a failure unless it keeps the host and the picture: nothing reaches another
// server, and a 302 that would turn the upload into a GET is not followed.
TEST_F(UploadServiceTest, EachUploadEndsOnceAndItsLogLinesAgree) {
    // One server for the whole table: its request list only grows, so a picture sent there in one
    // case fails the check at the end of that case and of the later ones.
    PictureServer elsewhere;
    ASSERT_TRUE(elsewhere.ok());
    auto redirect = [](int status, const std::string& to) {
        return "HTTP/1.1 " + std::to_string(status) + " Moved\r\nLocation: " + to +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    };
    // A followed 307 counts two POSTs: the first to /upload.php gets the redirect, the second to
    // /again.php gets the usual 200, because the stored answer is only for /upload.php. The body
    // cut short promises 100 bytes and sends 5. The last answer has 17 * 1024 * 1024 bytes and no
    // Content-Length, so the limit of 16777216 (16 * 1024 * 1024) can only be noticed while the
    // body is being read.
    const struct Case {
        const char* what;
        std::string answer;   // empty: the usual 200
        bool succeeds;
        std::string outcome;  // the start of the service's one outcome line
        std::size_t posts;    // POSTs the picture server received
    } cases[] = {
        {"200", "", true, "UploadService upload answered HTTP 200", 1},
        {"500", "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", false,
         "UploadService upload answered HTTP 500", 1},
        {"302 to another server", redirect(302, elsewhere.base() + "got.php"), false,
         "UploadService upload failed: HTTP 302: the redirect to another host, port or scheme is not followed", 1},
        {"307 to another server", redirect(307, elsewhere.base() + "got.php"), false,
         "UploadService upload failed: HTTP 307: the redirect to another host, port or scheme is not followed", 1},
        {"302 on the same server", redirect(302, "/again.php"), false,
         "UploadService upload failed: HTTP 302: the redirect would drop the request body; not followed", 1},
        {"307 on the same server", redirect(307, "/again.php"), true, "UploadService upload answered HTTP 200", 2},
        {"a body cut short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nshort", false,
         "UploadService upload failed: ", 1},
        {"a body over 16 MB", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(17 * 1024 * 1024, 'x'), false,
         "UploadService upload failed: the response is larger than 16777216 bytes", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides the fixture's server: with a fresh one for each case, the number of POSTs belongs
        // to that case alone.
        PictureServer server;
        ASSERT_TRUE(server.ok());
        server.answerUploadsWith(c.answer);
        UploadService::setPictureServer(server.base());
        log.clear();
        int successes = 0, failures = 0;
        std::string why;
        UploadService::uploadIcon("a.png", picture(), "x", [&] { ++successes; }, [&](const std::string& w) {
            ++failures;
            why = w;
        });
        pollUntil([&] { return successes + failures > 0; });
        // The first answer ended the wait above; this leaves time for a second one, which the
        // exact counts below would catch.
        drain();
        EXPECT_EQ(successes, c.succeeds ? 1 : 0);
        EXPECT_EQ(failures, c.succeeds ? 0 : 1);
        std::vector<std::string> outcomes, clientOutcomes;
        for (const std::string& logged : log.lines()) {
            const std::string line = withoutLevel(logged);
            if (line.rfind("UploadService upload ", 0) == 0) outcomes.push_back(line);
            // The client also logs the bare request without an outcome. The inequality leaves that
            // line out and keeps the one with more text after it.
            if (line.rfind("[HttpClient] POST {pictureServer}upload.php", 0) == 0 &&
                line != "[HttpClient] POST {pictureServer}upload.php")
                clientOutcomes.push_back(line);
        }
        ASSERT_EQ(outcomes.size(), 1u) << testing::PrintToString(log.lines());
        EXPECT_EQ(outcomes[0].rfind(c.outcome, 0), 0u) << outcomes[0];
        if (!c.succeeds) {
            EXPECT_NE(outcomes[0].find(why), std::string::npos) << "the line and the answer tell one story";
        }
        ASSERT_EQ(clientOutcomes.size(), 1u) << testing::PrintToString(log.lines());
        // A complete 500 answer counts as failed for the client too, so " failed: " stands in its
        // line exactly when the upload doesn't succeed.
        EXPECT_EQ(clientOutcomes[0].find(" failed: ") != std::string::npos, !c.succeeds) << clientOutcomes[0];
        const auto got = server.requests();
        ASSERT_EQ(got.size(), c.posts);
        for (const auto& r : got) EXPECT_EQ(r.body, got[0].body) << "every POST carries the picture";
        EXPECT_TRUE(elsewhere.requests().empty()) << "a redirect took the picture to another server";
    }
}

// The picture server's address is read into its parts once and paths are joined below its path,
// with or without a closing slash; a value that is no http or https address to join to is refused
// with one line and nothing is sent.
TEST_F(UploadServiceTest, PictureServerAddressIsReadIntoPartsAndJoined) {
    const std::string host = server.base().substr(0, server.base().size() - 1);  // http://127.0.0.1:<port>
    const struct Case {
        std::string value;
        std::string prefix;  // the path the requests go below; empty: refused
        std::string why;     // a piece of the refusal line
    } cases[] = {
        {host, "/", ""},
        {host + "/", "/", ""},
        {host + "/pics", "/pics/", ""},
        {host + "/pics/", "/pics/", ""},
        {"HTTP://127.0.0.1:" + host.substr(host.rfind(':') + 1) + "/Pics", "/Pics/", ""},
        {"ftp://127.0.0.1/pics/", "", "not an http or https address"},
        {"127.0.0.1/pics/", "", "not an http or https address"},
        {"http:///pics/", "", "not an http or https address"},
        {host + "/pics?user=me", "", "query"},
        {host + "/pics#top", "", "fragment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The fixture's server serves the whole table, so each case looks only at the requests
        // beyond this count.
        const std::size_t before = server.requests().size();
        log.clear();
        UploadService::setPictureServer(c.value);
        int missing = 0, failures = 0;
        bool uploaded = false;
        UploadService::doesFileExists("fb/thumbnails/tanks/T 1.png", {}, [&] { ++missing; });
        UploadService::uploadIcon("T 1.png", picture(), "fb/thumbnails/tanks", [&] { uploaded = true; },
                                  [&](const std::string&) { ++failures; });
        // Both calls have to end before the checks: the existence check as missing, through the
        // default 404 or the refusal, and the upload through either callback.
        pollUntil([&] { return missing > 0 && (uploaded || failures > 0); });
        const auto got = server.requests();
        if (c.prefix.empty()) {
            EXPECT_EQ(got.size(), before);
            int refusals = 0;
            for (const std::string& logged : log.lines())
                if (const std::string line = withoutLevel(logged);
                    line.rfind("UploadService: the picture server address is refused: ", 0) == 0) {
                    ++refusals;
                    EXPECT_NE(line.find(c.why), std::string::npos) << line;
                }
            EXPECT_EQ(refusals, 1) << "one line for a refused value, however often it is used";
            EXPECT_EQ(failures, 1);
        } else {
            ASSERT_EQ(got.size(), before + 2);
            // "T%201.png" is "T 1.png" with its space as %20, followed by the 1. The slashes of
            // the folder stay slashes in the path, and the GET is expected before the POST because
            // it was started first.
            EXPECT_EQ(got[before].line, "GET " + c.prefix + "fb/thumbnails/tanks/T%201.png HTTP/1.1");
            EXPECT_EQ(got[before + 1].line.rfind("POST " + c.prefix + "upload.php?filename=T%201.png&", 0), 0u)
                << got[before + 1].line;
            EXPECT_TRUE(uploaded);
            EXPECT_FALSE(log.contains("refused"));
        }
        EXPECT_EQ(missing, 1);
    }
}

TEST_F(UploadServiceTest, ExistenceCheckRunsOneAnswer) {
    struct Case {
        const char* what;
        int status;
        bool closedPort;
        int exists, missing;
    };
    for (const Case& c : {Case{"200", 200, false, 1, 0}, Case{"404", 404, false, 0, 1}, Case{"500", 500, false, 0, 1},
                          Case{"closed port", 0, true, 0, 1}}) {
        log.clear();
        server.getStatus = c.status;
        if (c.closedPort) {
            // This server picks a free port and gives it up at the end of the block. The address
            // stays well formed, but nothing listens there, so the connection fails.
            PictureServer gone;
            UploadService::setPictureServer(gone.base());
        } else {
            UploadService::setPictureServer(server.base());
        }
        int exists = 0, missing = 0;
        UploadService::doesFileExists("fb/thumbnails/tanks/My Tank#2.png", [&] { ++exists; }, [&] { ++missing; });
        pollUntil([&] { return exists + missing > 0; });
        drain();
        EXPECT_EQ(exists, c.exists) << c.what;
        EXPECT_EQ(missing, c.missing) << c.what;
        // "IO ERROR" is expected for a 404 and a 500 as well as for a failed connection: each of
        // them counts as missing.
        EXPECT_EQ(log.contains("IO ERROR"), c.missing == 1) << c.what;
        EXPECT_EQ(log.contains("iconExists!"), c.exists == 1) << c.what;
        EXPECT_TRUE(log.contains("UploadService doesFileExists? {pictureServer}fb/thumbnails/tanks/My Tank#2.png"))
            << c.what;
    }
    const auto got = server.requests();
    // Three of the four cases reach this server. The "#" goes out as %23, since raw it would start
    // a fragment, while the log line checked above keeps the plain path.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].line, "GET /fb/thumbnails/tanks/My%20Tank%232.png HTTP/1.1");
}

TEST_F(UploadServiceTest, FramesGoOnWhileTheServerIsSlow) {
    server.delayMs = 2000;
    server.getStatus = 200;
    bool answered = false;
    UploadService::doesFileExists("x.png", [&] { answered = true; }, [&] { answered = true; });
    const auto start = std::chrono::steady_clock::now();
    const int polls = pollUntil([&] { return answered; });
    EXPECT_TRUE(answered);
    // The clock starts after the request was issued, so 1900 leaves some slack below the server's
    // delay of 2000 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
    // pollUntil sleeps 5 ms a round, so 2 s allow up to about 400 polls; a poll that waited for
    // the answer would leave only a few.
    EXPECT_GT(polls, 50) << "every poll came back at once while the answer was on its way";
}

} // namespace
