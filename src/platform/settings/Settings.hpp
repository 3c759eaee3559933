#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Identifiers and keys of the services the game talks to, read from a JSON file (settings.json in
// the profile folder). Every value is optional and the settings are empty when the file is absent.
// Values are addressed by dotted paths into nested objects ("adverts.publisherId"). Nothing here
// ever writes a value to the log or back to the file: errors name the file, the position or the
// key, never a value.
class Settings final {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    // The keys the game knows, with the kind of value each holds.
    enum class Kind { Text, Integer, Boolean, TextList };
    struct Key {
        std::string_view path;
        Kind kind;
    };
    static const std::vector<Key>& knownKeys();

    // Cloud back end game id per environment.
    static constexpr const char* BACK_END_GAME_ID_RELEASE = "backEnd.gameIds.release";
    static constexpr const char* BACK_END_GAME_ID_TEST = "backEnd.gameIds.test";
    static constexpr const char* BACK_END_GAME_ID_STAGING = "backEnd.gameIds.staging";
    static constexpr const char* BACK_END_GAME_ID_LOCAL = "backEnd.gameIds.local";
    static constexpr const char* BACK_END_GAME_ID_DESKTOP = "backEnd.gameIds.desktop";
    static constexpr const char* BACK_END_GAME_ID_DEV = "backEnd.gameIds.dev";
    // Social posts: the link they carry, the picture server, the profile id without sign-in.
    static constexpr const char* SHARE_LINK = "share.link";
    static constexpr const char* SHARE_PICTURE_SERVER = "share.pictureServer";
    static constexpr const char* SHARE_FAKE_PROFILE_ID = "share.fakeProfileId";
    static constexpr const char* SHARE_TEST_PROFILE_EMAIL = "share.testProfileEmail";
    // Where a test build fetches its packaged files from.
    static constexpr const char* TEST_ASSET_SERVER = "testAssetServer";
    // Interstitial adverts.
    static constexpr const char* ADVERTS_PUBLISHER_ID = "adverts.publisherId";
    static constexpr const char* ADVERTS_INTERSTITIAL_ID = "adverts.interstitialId";
    static constexpr const char* ADVERTS_ENABLE_TEST_DEVICES = "adverts.enableTestDevices";
    static constexpr const char* ADVERTS_TEST_DEVICES = "adverts.testDevices";
    // Analytics and cloud messaging.
    static constexpr const char* ANALYTICS_PROJECT_ID = "analytics.projectId";
    static constexpr const char* ANALYTICS_APP_ID = "analytics.appId";
    static constexpr const char* ANALYTICS_API_KEY = "analytics.apiKey";
    static constexpr const char* ANALYTICS_SENDER_ID = "analytics.senderId";
    // The product's web site, opened from the back-end warning.
    static constexpr const char* PRODUCT_WEB_SITE = "productWebSite";
    // What a headless run reports as its renderer's driver description (a window reports its own),
    // so that the software-renderer path can be run without a display.
    static constexpr const char* RENDERER_DRIVER_INFO = "renderer.driverInfo";

    Settings() = default;

    // Reads the file at `path`. An absent file gives empty settings without error. A file that is
    // not a regular file (it is never waited on), not valid JSON, nests deeper than JsonDepth::MAX,
    // holds a number out of range, is not an object, or holds a known key with a value of the wrong
    // kind gives empty settings and an error; the file itself is never changed. Names and keys in
    // the error pass through Log::escape.
    static Settings load(const std::string& path);
    static Settings parse(const std::string& text, const std::string& sourceName);

    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }
    bool empty() const { return _values.empty(); }

    bool has(std::string_view path) const;
    std::string getString(std::string_view path, const std::string& fallback = "") const;
    std::optional<std::int64_t> getInteger(std::string_view path) const;
    bool getBoolean(std::string_view path, bool fallback = false) const;
    std::vector<std::string> getStringList(std::string_view path) const;

    // Unknown keys found by the last load (names only), for a warning.
    const std::vector<std::string>& unknownKeys() const { return _unknownKeys; }

private:
    const nlohmann::json* find(std::string_view path) const;

    nlohmann::json _values = nlohmann::json::object();
    std::vector<std::string> _unknownKeys;
    std::string _error;
};

} // namespace platform
