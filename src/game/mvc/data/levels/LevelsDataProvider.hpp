#pragma once

#include "game/mvc/data/levels/LevelsData.hpp"
#include "platform/core/Log.hpp"
#include "vo/LevelVO.hpp"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace game {

// Class-level access to the progress tree and the numbers of the level being browsed or played.
class LevelsDataProvider final {
public:
    static constexpr int FACTIONS = 3;
    static constexpr int MISSIONS = 6;
    static constexpr int LEVELS = 21;

    struct LevelNumbers {
        int faction, mission, level;
        bool operator==(const LevelNumbers&) const = default;
    };

    static int curFactionNum();
    static void setCurFactionNum(int n);
    static int curMissionNum();
    static void setCurMissionNum(int n);
    static int curLevelNum();
    static void setCurLevelNum(int n);
    static int unlockedMission();
    static void setUnlockedMission(int n);
    static std::shared_ptr<LevelsData> levelsData();

    static void unlockFaction(int f);
    static void unlockMission(int f, int m);
    static void unlockLevel(int f, int m, int l);
    static void unlockAllLevels();
    static int getScore();

    // "F1M2L13" for faction 1, mission 2, level 13.
    static std::string levelName(int f, int m, int l);
    // The level after (f, m, l) on the campaign road; none after the last level of the last faction.
    static std::optional<LevelNumbers> nextLevel(int f, int m, int l);

    // The position of the first layout whose levelName is the level's name. A level missing from the
    // list answers none and is logged: the caller must not start the first layout in its place.
    template <class Layouts>
    static std::optional<int> retrieveIndexOfLevel(int f, int m, int l, const Layouts& layouts);

    // Whether the tank faces right on this layout (the levels model passes its current record).
    static bool isTankLeftToRight(const vo::LevelVO& currentLayout) { return currentLayout.direction == 0; }

    static int getCurrentLevelBestScore();
    static void setCurrentLevelBestScore(int score);
    static int getCurrentLevelMedal();
    static void setCurrentLevelMedal(int medal);

    static void reset();

private:
    static std::shared_ptr<LevelVO> currentLevel();
    template <class T>
    static const std::string& layoutName(const T& layout) {
        if constexpr (requires { layout->levelName; }) {
            return layout->levelName;
        } else {
            return layout.levelName;
        }
    }
};

template <class Layouts>
std::optional<int> LevelsDataProvider::retrieveIndexOfLevel(int f, int m, int l, const Layouts& layouts) {
    const std::string name = levelName(f, m, l);
    int index = 0;
    for (const auto& layout : layouts) {
        if (layoutName(layout) == name) return index;
        ++index;
    }
    platform::Log::error("[LevelsDataProvider] no level named " + name + " in the level data");
    return std::nullopt;
}

} // namespace game
