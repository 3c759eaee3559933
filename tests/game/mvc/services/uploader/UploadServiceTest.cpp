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

// The query of a request line as decoded name=value pairs in order.
std::vector<std::pair<std::string, std::string>> queryOf(const std::string& line) {
    std::vector<std::pair<std::string, std::string>> out;
    const auto q = line.find('?');
    const auto sp = line.rfind(' ');
    if (q == std::string::npos) return out;
    std::string query = line.substr(q + 1, sp - q - 1);
    std::size_t at = 0;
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
        for (int i = 0; i < 40; ++i) {
            platform::HttpClient::shared()->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // A 6 x 4 picture: transparent but for one opaque red pixel and one half-transparent blue one.
    static platform::BitmapData picture() {
        platform::BitmapData b(6, 4, 0x00000000u);
        b.setPixel32(1, 1, 0xFFFF0000u);
        b.setPixel32(2, 1, 0x800000FFu);
        return b;
    }

    PictureServer server;
    Log::Capture log;
};

TEST_F(UploadServiceTest, UploadsThePictureOverWhiteWithAnEncodedQuery) {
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
        const std::uint8_t* p = image.pixels.data() + (y * image.width + x) * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(rgba(0, 0), (std::array<int, 4>{255, 255, 255, 255})) << "white where it was transparent";
    EXPECT_EQ(rgba(1, 1), (std::array<int, 4>{255, 0, 0, 255}));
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
        EXPECT_EQ(log.contains("IO ERROR"), c.missing == 1) << c.what;
        EXPECT_EQ(log.contains("iconExists!"), c.exists == 1) << c.what;
        EXPECT_TRUE(log.contains("UploadService doesFileExists? {pictureServer}fb/thumbnails/tanks/My Tank#2.png"))
            << c.what;
    }
    const auto got = server.requests();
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
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
    EXPECT_GT(polls, 50) << "every poll came back at once while the answer was on its way";
}

} // namespace
