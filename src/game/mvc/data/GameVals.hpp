#pragma once

#include "platform/settings/Settings.hpp"

#include <cstdint>
#include <map>
#include <string>

namespace game {

// Build and environment switches, the game version, the on-line settings and the address rule of
// packaged files. The on-line values are settings of the build (empty by default); the code holds
// no ids of its own.
class GameVals final {
public:
    static inline std::string DEVICE = "android";
    static inline std::string ENV = "android";
    static inline bool VERSION_RELEASE = true;
    static inline bool VERSION_TEST = false;
    static inline bool VERSION_STAGE = false;
    static inline std::string GAME_VERSION = "0.69.28";
    // Back-end game id per environment: "release", "test", "staging", "local", "desktop", "dev".
    static inline std::map<std::string, std::string> VERSIONS;
    static inline std::string FB_POST_LINK;
    static inline std::string FB_POST_PICTURE;
    static inline std::int32_t FAKE_PROFILE_ID = 0;
    static inline std::string TEST_PROFILE_EMAIL;  // the test profile's placeholder e-mail
    static inline int LEADERBOARD_SIZE = 150;

    // The folder of the packaged assets on this machine; "app:/" keys resolve under it.
    static inline std::string ASSET_ROOT;

    // Takes the back-end ids, the share link, the picture server and the profile id from the
    // settings file; unset values stay empty (0 for the profile id).
    static void applySettings(const platform::Settings& settings);

    // The key of a packaged file: "app:/" + path on the device "android", the path itself
    // otherwise. Only packaged files are addressed: an empty or absolute path, a path with a
    // scheme or backslashes, or one that climbs out of the asset folder is refused with a log line
    // and answers "".
    static std::string getAssetKey(const std::string& path);

    // Where a key of getAssetKey lies on disk (under ASSET_ROOT); "" for a refused key.
    static std::string resolveAssetKey(const std::string& key);

    static void reset();
};

} // namespace game
