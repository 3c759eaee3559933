#include "game/mvc/data/GameVals.hpp"

#include "platform/core/Log.hpp"

#include <charconv>
#include <filesystem>

namespace game {

namespace {

const char* const APP_PREFIX = "app:/";

// The path made relative and tidy, or "" when it is not a path inside the asset folder.
std::string packagedPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find(':') != std::string::npos || path.find('\0') != std::string::npos)
        return {};
    std::filesystem::path tidy = std::filesystem::path(path).lexically_normal();
    if (tidy.empty() || tidy == ".") return {};
    auto first = tidy.begin();
    if (first != tidy.end() && *first == "..") return {};
    return tidy.generic_string();
}

} // namespace

void GameVals::applySettings(const std::function<std::string(const std::string&)>& lookup) {
    VERSIONS.clear();
    for (const char* env : {"release", "test", "staging", "local", "desktop", "dev"}) {
        std::string id = lookup(std::string(SETTING_BACKEND_PREFIX) + env);
        if (!id.empty()) VERSIONS[env] = id;
    }
    FB_POST_LINK = lookup(SETTING_SHARE_LINK);
    FB_POST_PICTURE = lookup(SETTING_PICTURE_SERVER);
    std::string profile = lookup(SETTING_FAKE_PROFILE_ID);
    std::int32_t id = 0;
    auto [end, error] = std::from_chars(profile.data(), profile.data() + profile.size(), id);
    FAKE_PROFILE_ID = (error == std::errc() && end == profile.data() + profile.size()) ? id : 0;
}

std::string GameVals::getAssetKey(const std::string& path) {
    std::string tidy = packagedPath(path);
    if (tidy.empty()) {
        platform::Log::warn("[GameVals] refused asset path '" + path + "'");
        return {};
    }
    return DEVICE == "android" ? APP_PREFIX + tidy : tidy;
}

std::string GameVals::resolveAssetKey(const std::string& key) {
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
    LEADERBOARD_SIZE = 150;
    ASSET_ROOT.clear();
}

} // namespace game
