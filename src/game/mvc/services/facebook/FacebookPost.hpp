#pragma once

#include "game/mvc/services/facebook/FacebookVO.hpp"
#include "platform/share/SharePlatform.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace game {

class LevelsModel;

// The social link posts, built from the templates of the share-texts document.
// - parse() builds the templates once (a later type replaces an earlier one); nothing while the
//   document is missing, so a later call can still build them.
// - Each post keeps its callback (the tank and end-screen posts take none, leaving a pending one),
//   shows the busy indicator, shares through `platform` and hides the indicator 2 s later. The
//   callback runs once: on the platform's answer, or at once when building or sending throws.
// - Only fixed texts and the platform's answer are logged, never a link or an address.
class FacebookPost final {
public:
    using Callback = std::function<void()>;

    static void parse();
    static const std::map<std::string, FacebookVO>& templates();

    static void autopostZombieKillsToFB(int kills, Callback callback = nullptr);
    static void autopostMissionFinishedToFB(int level, int mission, Callback callback = nullptr);
    static void reachedNewLevel(int level, const std::string& folder, const std::string& file, Callback callback = nullptr);
    static void brumvaleAsShareAction(const std::string& tankName);
    static void endscreenShareAction();
    static void onSharingResult(const std::string& status, const std::string& message);

    // What an XP level unlocks, as the new-level post names it: "" for a level without a row.
    static std::string unlockedAt(int level);

    static inline Callback callback;
    // Where posts go; unset: this build's local platform.
    static inline std::shared_ptr<platform::SharePlatform> platform;
    // The levels model the mission post reads; the game hands over its battle's once it is built.
    static inline std::shared_ptr<LevelsModel> levelsModel;

    static void reset();

private:
    static void post(const std::string& type, const std::function<void(FacebookVO&, std::string& picturePath)>& fill,
                     bool hideAtOnceOnError);
};

} // namespace game
