/*
 * Checks the static game settings: their defaults, their filling from a JSON text, and the
 * translation of asset paths into keys and of keys into file paths. The same parsed settings are
 * applied to GameVals and AdmobConfig, which each have their own reset. Since this state outlives
 * a test, the tests reset it before and after use.
 */
#include "game/mvc/data/GameVals.hpp"

#include "game/mvc/services/admob/AdmobConfig.hpp"
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

using game::GameVals;

TEST(GameVals, BuildSwitchesAndEmptySettings) {
    GameVals::reset();
    EXPECT_EQ(GameVals::DEVICE, "android");
    EXPECT_TRUE(GameVals::VERSION_RELEASE);
    EXPECT_FALSE(GameVals::VERSION_TEST);
    EXPECT_FALSE(GameVals::VERSION_STAGE);
    EXPECT_EQ(GameVals::GAME_VERSION, "0.69.28");
    EXPECT_TRUE(GameVals::VERSIONS.empty());
    EXPECT_TRUE(GameVals::FB_POST_LINK.empty());
    EXPECT_EQ(GameVals::FAKE_PROFILE_ID, 0);

    // Only a release id is given, so VERSIONS must end up with that one entry and none for other
    // builds.
    platform::Settings settings = platform::Settings::parse(R"({
        "backEnd": {"gameIds": {"release": "brumvale-abc"}},
        "share": {"link": "https://example.invalid/", "fakeProfileId": 123456789},
        "adverts": {"publisherId": "pub-1", "interstitialId": "pub-1/42", "testDevices": ["AA", "BB"],
                    "enableTestDevices": false}})", "test");
    ASSERT_TRUE(settings.ok()) << settings.error();
    GameVals::applySettings(settings);
    game::AdmobConfig::applySettings(settings);
    EXPECT_EQ(GameVals::VERSIONS.size(), 1u);
    EXPECT_EQ(GameVals::VERSIONS["release"], "brumvale-abc");
    EXPECT_EQ(GameVals::FB_POST_LINK, "https://example.invalid/");
    EXPECT_EQ(GameVals::FAKE_PROFILE_ID, 123456789);
    EXPECT_EQ(game::AdmobConfig::interstitial_ad_id, "pub-1/42");
    EXPECT_FALSE(game::AdmobConfig::enable_test_devices);
    EXPECT_EQ(game::AdmobConfig::test_devices, (std::vector<std::string>{"AA", "BB"}));
    GameVals::reset();
    game::AdmobConfig::reset();
}

TEST(GameVals, AssetKeysAddressOnlyPackagedFiles) {
    GameVals::reset();
    // A known root makes the resolved path further down predictable.
    GameVals::ASSET_ROOT = "/opt/brum/assets";
    platform::Log::Capture log;
    struct Row { const char* path; const char* key; };
    // Dot segments are folded before the path is judged: gpu/./xml/../xml/sounds.xml stays inside
    // and becomes gpu/xml/sounds.xml, while gpu/../../etc/passwd climbs above the root and gives
    // an empty key. A trailing slash is kept.
    const Row rows[] = {
        {"assets/rsls/", "app:/assets/rsls/"},
        {"gpu/xml/data.xml", "app:/gpu/xml/data.xml"},
        {"gpu/./xml/../xml/sounds.xml", "app:/gpu/xml/sounds.xml"},
        {"../secrets.txt", ""},
        {"gpu/../../etc/passwd", ""},
        {"/etc/passwd", ""},
        {"http://example.invalid/Sounds.swf", ""},
        {"C:\\x", ""},
        {"", ""},
        {".", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(GameVals::getAssetKey(row.path), row.key) << row.path;
    EXPECT_TRUE(log.contains("refused asset path '../secrets.txt'"));

    EXPECT_EQ(GameVals::resolveAssetKey("app:/gpu/xml/data.xml"), "/opt/brum/assets/gpu/xml/data.xml");
    // Resolving judges the path again, so a key put together by hand cannot climb out of the root
    // either.
    EXPECT_EQ(GameVals::resolveAssetKey("app:/../x"), "");
    // The prefix app:/ depends on the device; on desktop the key is the plain relative path.
    GameVals::DEVICE = "desktop";
    EXPECT_EQ(GameVals::getAssetKey("gpu/xml/data.xml"), "gpu/xml/data.xml");
    GameVals::reset();
}
