/*
 * These tests write small JSON files into a directory of their own, load them through Settings and
 * check values, fallbacks and error texts. An absent file counts as valid and empty, while a
 * malformed one gives an error and no values at all. The error tests also check that text from the
 * file reaches neither the error nor the log, and that the file keeps its bytes.
 */
#include "platform/settings/Settings.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using platform::Log;
using platform::Settings;
namespace fs = std::filesystem;

namespace {

// The directory name joins the test's name and the process id, so tests running in parallel do not
// share files. SetUp clears it first, in case an earlier run with the same id left something
// behind.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir = fs::temp_directory_path() /
               ("brum_settings_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    std::string write(const std::string& text) {
        const std::string path = (_dir / Settings::FILE_NAME).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test loads it. Binary mode keeps the bytes exact for the later
        // comparison.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path _dir;
};

// Holds values of each kind the getters are asked for: texts, a whole number, a boolean and a list
// of texts. "gameIds" has no "test" entry, which the has() check below depends on.
const char* const FULL = R"({
  "backEnd": {"gameIds": {"release": "brumvale-abcdefghijklmnopqrstu", "dev": "brumvale-dev-x"}},
  "share": {"link": "https://example.org/brumvale", "pictureServer": "https://pics.example.org",
            "fakeProfileId": 123456789},
  "adverts": {"publisherId": "pub-0000000000000000", "interstitialId": "pub-0000000000000000/1234567890",
              "enableTestDevices": true, "testDevices": ["0123456789ABCDEF0123456789ABCDEF"]},
  "analytics": {"apiKey": "KEY-analytics-secret"},
  "productWebSite": "https://example.org"
})";

} // namespace

// SetUp leaves the directory empty and nothing is written here, so load() meets a path with no
// file. Each getter then gives its fallback or an empty result.
TEST_F(SettingsFile, AbsentFileGivesEmptySettingsWithoutError) {
    const Settings s = Settings::load((_dir / "settings.json").string());
    EXPECT_TRUE(s.ok());
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.getString(Settings::SHARE_LINK, "none"), "none");
    EXPECT_FALSE(s.getInteger(Settings::SHARE_FAKE_PROFILE_ID).has_value());
    EXPECT_FALSE(s.getBoolean(Settings::ADVERTS_ENABLE_TEST_DEVICES));
    EXPECT_TRUE(s.getStringList(Settings::ADVERTS_TEST_DEVICES).empty());
}

TEST_F(SettingsFile, ValuesAreReadByDottedPath) {
    const Settings s = Settings::load(write(FULL));
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_EQ(s.getString(Settings::BACK_END_GAME_ID_RELEASE), "brumvale-abcdefghijklmnopqrstu");
    EXPECT_EQ(s.getString(Settings::BACK_END_GAME_ID_DEV), "brumvale-dev-x");
    EXPECT_FALSE(s.has(Settings::BACK_END_GAME_ID_TEST));
    EXPECT_FALSE(s.has("backEnd.gameIds"));  // an object is not a value
    EXPECT_EQ(s.getString(Settings::SHARE_PICTURE_SERVER), "https://pics.example.org");
    // The getter returns an optional; an empty one would compare unequal to the number, so this
    // also checks that the value is present.
    EXPECT_EQ(s.getInteger(Settings::SHARE_FAKE_PROFILE_ID), 123456789);
    EXPECT_TRUE(s.getBoolean(Settings::ADVERTS_ENABLE_TEST_DEVICES));
    EXPECT_EQ(s.getStringList(Settings::ADVERTS_TEST_DEVICES),
              std::vector<std::string>{"0123456789ABCDEF0123456789ABCDEF"});
    EXPECT_EQ(s.getString(Settings::PRODUCT_WEB_SITE), "https://example.org");
    // A key added to FULL that Settings does not know would fail here.
    EXPECT_TRUE(s.unknownKeys().empty());
    // Asking a value as another kind gives the fallback, never a conversion.
    EXPECT_EQ(s.getString(Settings::SHARE_FAKE_PROFILE_ID, "-"), "-");
    EXPECT_FALSE(s.getInteger(Settings::SHARE_LINK).has_value());
}

TEST_F(SettingsFile, UnknownKeysAreListedByNameOnly) {
    const Settings s = Settings::parse(R"({"share": {"link": "x", "linc": "secret-1"}, "extra": [1]})", "f");
    ASSERT_TRUE(s.ok());
    // Unknown keys do not make the settings invalid. Nested ones carry their dotted path, and
    // "extra" comes first although it stands last in the text; the value "secret-1" must not
    // appear.
    EXPECT_EQ(s.unknownKeys(), (std::vector<std::string>{"extra", "share.linc"}));
}

TEST_F(SettingsFile, MalformedFileIsReportedWithoutItsTextAndLeftUntouched) {
    const struct {
        const char* text;
        const char* error;  // after "settings: <path>"
    } cases[] = {
        {"{\"share\": {\"link\": \"SECRET-link\",\n \"pictureServer\": SECRET-bare}}",
         " is not valid JSON (line 2, column 19)"},
        {"{\"analytics\": {\"apiKey\": \"SECRET-unterminated", " is not valid JSON (line 1, column 46)"},
        {"", " is not valid JSON (line 1, column 1)"},
        {"[\"SECRET-in-array\"]", " must hold one JSON object"},
        {"{\"share\": {\"fakeProfileId\": \"SECRET-not-a-number\"}}", ": 'share.fakeProfileId' must be a whole number"},
        {"{\"share\": {\"link\": 12}, \"analytics\": {\"apiKey\": \"SECRET-k\"}}", ": 'share.link' must be a text"},
        {"{\"adverts\": {\"testDevices\": [\"SECRET-d\", 3]}}", ": 'adverts.testDevices' must be a list of texts"},
        {"{\"adverts\": {\"enableTestDevices\": \"SECRET-yes\"}}", ": 'adverts.enableTestDevices' must be true or false"},
        {"{\"share\": \"SECRET-flat\"}", ": 'share' must be an object"},
    };
    for (const auto& c : cases) {
        const std::string path = write(c.text);
        // The capture has to exist before load() so that messages logged during loading are
        // caught.
        Log::Capture log;
        const Settings s = Settings::load(path);
        EXPECT_FALSE(s.ok()) << c.text;
        EXPECT_EQ(s.error(), "settings: " + path + c.error +
                                 "; no settings are used and the file is left as it is")
            << c.text;
        // One bad value discards everything: the case with a wrong 'share.link' also holds a
        // well-formed 'analytics.apiKey', and that is not kept either.
        EXPECT_TRUE(s.empty()) << c.text;
        EXPECT_EQ(s.error().find("SECRET"), std::string::npos) << c.text;
        EXPECT_FALSE(log.contains("SECRET")) << c.text;
        EXPECT_EQ(read(path), c.text);
    }
}
