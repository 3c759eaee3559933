/*
 * Fills the static switches from the settings file, turns packaged-file paths into keys and keys
 * into disk paths, and puts the statics back to their built-ins. Both directions go through
 * packagedPath, so a key being resolved meets the same checks as a path being keyed. getAssetKey
 * reads DEVICE and resolveAssetKey reads ASSET_ROOT at each call, so a change to either affects
 * later calls only.
 */
#include "game/mvc/data/GameVals.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"

#include <filesystem>

namespace game {

namespace {

const char* const APP_PREFIX = "app:/";

// The path made relative and tidy, or "" when it is not a path inside the asset folder.
std::string packagedPath(const std::string& path) {
    // The colon test refuses schemes and drive letters alike, so a key that already starts with
    // "app:/" can't be keyed again; resolveAssetKey strips the prefix before it comes here.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find(':') != std::string::npos || path.find('\0') != std::string::npos)
        return {};
    std::filesystem::path tidy = std::filesystem::path(path).lexically_normal();
    if (tidy.empty() || tidy == ".") return {};
    auto first = tidy.begin();
    // Normalizing moves any remaining climb to the front, so testing the first part is enough:
    // "a/../b.png" becomes "b.png", while "a/../../b.png" becomes "../b.png" and is refused.
    if (first != tidy.end() && *first == "..") return {};
    return tidy.generic_string();
}

} // namespace

void GameVals::applySettings(const platform::Settings& settings) {
    using platform::Settings;
    const std::pair<const char*, const char*> ids[] = {
        {"release", Settings::BACK_END_GAME_ID_RELEASE}, {"test", Settings::BACK_END_GAME_ID_TEST},
        {"staging", Settings::BACK_END_GAME_ID_STAGING}, {"local", Settings::BACK_END_GAME_ID_LOCAL},
        {"desktop", Settings::BACK_END_GAME_ID_DESKTOP}, {"dev", Settings::BACK_END_GAME_ID_DEV},
    };
    // Cleared first, so an environment whose id is now empty has no entry instead of a stale one.
    VERSIONS.clear();
    for (const auto& [env, key] : ids) {
        std::string id = settings.getString(key);
        if (!id.empty()) VERSIONS[env] = id;
    }
    FB_POST_LINK = settings.getString(Settings::SHARE_LINK);
    FB_POST_PICTURE = settings.getString(Settings::SHARE_PICTURE_SERVER);
    std::optional<std::int64_t> profile = settings.getInteger(Settings::SHARE_FAKE_PROFILE_ID);
    TEST_PROFILE_EMAIL = settings.getString(Settings::SHARE_TEST_PROFILE_EMAIL);
    // The range is tested before the cast to 32 bits; a missing, negative or larger id becomes 0.
    FAKE_PROFILE_ID = profile && *profile >= 0 && *profile <= 2147483647 ? static_cast<std::int32_t>(*profile) : 0;
}

std::string GameVals::getAssetKey(const std::string& path) {
    std::string tidy = packagedPath(path);
    if (tidy.empty()) {
        platform::Log::warn("[GameVals] refused asset path '" + platform::Log::escape(path) + "'");
        return {};
    }
    return DEVICE == "android" ? APP_PREFIX + tidy : tidy;
}

std::string GameVals::resolveAssetKey(const std::string& key) {
    // The 5 is the length of APP_PREFIX, so the two change together.
    std::string path = key.rfind(APP_PREFIX, 0) == 0 ? key.substr(5) : key;
    std::string tidy = packagedPath(path);
    if (tidy.empty()) return {};
    return ASSET_ROOT.empty() ? tidy : (std::filesystem::path(ASSET_ROOT) / tidy).string();
}

void GameVals::reset() {
    DEVICE = "android";
    ENV = "android";
    VERSION_RELEASE = true;
    VERSION_TEST = false;
    VERSION_STAGE = false;
    GAME_VERSION = "0.69.28";
    VERSIONS.clear();
    FB_POST_LINK.clear();
    FB_POST_PICTURE.clear();
    FAKE_PROFILE_ID = 0;
    TEST_PROFILE_EMAIL.clear();
    LEADERBOARD_SIZE = 150;
    ASSET_ROOT.clear();
}

namespace {
const platform::ResetRegistry::Entry registered("GameVals", platform::ResetRegistry::GAME, [] {
    GameVals::reset();
});
} // namespace

} // namespace game
