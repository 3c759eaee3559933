/*
 * Keeps the progress tree and the current faction, mission and level numbers in one shared state,
 * and unlocks, scores and steps through levels on top of it. The tree starts empty, so its nodes
 * must be added before these operations have any effect. The setters for best score and medal
 * change the node first and then pass the value to the level store under the same three numbers,
 * so those numbers must be set beforehand.
 */
#include "game/mvc/data/levels/LevelsDataProvider.hpp"

#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"

#include <algorithm>
#include <climits>

namespace game {
namespace {
// Factions, missions and levels are counted from 1, so the initial 0 stands for nothing chosen
// yet.
struct ProviderState {
    int faction = 0, mission = 0, level = 0, unlockedMission = 0;
    std::shared_ptr<LevelsData> tree = LevelsData::make();
};
ProviderState& state() {
    static ProviderState s;
    return s;
}
} // namespace

int LevelsDataProvider::curFactionNum() { return state().faction; }
void LevelsDataProvider::setCurFactionNum(int n) { state().faction = n; }
int LevelsDataProvider::curMissionNum() { return state().mission; }
void LevelsDataProvider::setCurMissionNum(int n) { state().mission = n; }
int LevelsDataProvider::curLevelNum() { return state().level; }
void LevelsDataProvider::setCurLevelNum(int n) { state().level = n; }
int LevelsDataProvider::unlockedMission() { return state().unlockedMission; }
void LevelsDataProvider::setUnlockedMission(int n) { state().unlockedMission = n; }
std::shared_ptr<LevelsData> LevelsDataProvider::levelsData() { return state().tree; }

void LevelsDataProvider::unlockFaction(int f) {
    if (auto faction = levelsData()->getFaction(f)) faction->locked = false;
}

void LevelsDataProvider::unlockMission(int f, int m) {
    auto faction = levelsData()->getFaction(f);
    if (auto mission = faction ? faction->getMission(m) : nullptr) mission->locked = false;
}

// A missing node at any step ends the call quietly. Only the level's own flag changes; its mission
// and faction keep theirs.
void LevelsDataProvider::unlockLevel(int f, int m, int l) {
    auto faction = levelsData()->getFaction(f);
    auto mission = faction ? faction->getMission(m) : nullptr;
    if (auto level = mission ? mission->getLevel(l) : nullptr) level->locked = false;
}

// Changes the tree in memory only; nothing is passed to the level store.
void LevelsDataProvider::unlockAllLevels() {
    for (int f = 1; f <= FACTIONS; ++f) {
        unlockFaction(f);
        for (int m = 1; m <= MISSIONS; ++m) {
            unlockMission(f, m);
            for (int l = 1; l <= LEVELS; ++l) unlockLevel(f, m, l);
        }
    }
}

int LevelsDataProvider::getScore() {
    long long sum = 0;
    // Each loop ends at the first number without a node, so numbering must run from 1 without
    // gaps: with L1, L2 and L4 present, L4 would not be counted.
    for (int f = 1; auto faction = levelsData()->getFaction(f); ++f) {
        for (int m = 1; auto mission = faction->getMission(m); ++m) {
            for (int l = 1; auto level = mission->getLevel(l); ++l) sum += level->score;
        }
    }
    // The wide sum cannot wrap where an int would: two scores of 2,000,000,000 add up to
    // 4,000,000,000 and are returned as 2,147,483,647.
    return static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

std::string LevelsDataProvider::levelName(int f, int m, int l) {
    return "F" + std::to_string(f) + "M" + std::to_string(m) + "L" + std::to_string(l);
}

// Carries like an odometer: (1, 2, 21) gives (1, 3, 1), (1, 6, 21) gives (2, 1, 1), and (3, 6, 21)
// gives none.
std::optional<LevelsDataProvider::LevelNumbers> LevelsDataProvider::nextLevel(int f, int m, int l) {
    if (++l > LEVELS) {
        l = 1;
        if (++m > MISSIONS) {
            m = 1;
            if (++f > FACTIONS) return std::nullopt;
        }
    }
    return LevelNumbers{f, m, l};
}

// Callers must expect null; the log then names the numbers, "F0M0L0" if none were set.
std::shared_ptr<LevelVO> LevelsDataProvider::currentLevel() {
    auto faction = levelsData()->getCurrentFaction();
    auto mission = faction ? faction->getCurrentMission() : nullptr;
    auto level = mission ? mission->getCurrentLevel() : nullptr;
    if (!level) {
        platform::Log::error("[LevelsDataProvider] no current level " +
                             levelName(curFactionNum(), curMissionNum(), curLevelNum()));
    }
    return level;
}

int LevelsDataProvider::getCurrentLevelBestScore() {
    auto level = currentLevel();
    return level ? level->score : 0;
}

// Stores the score as given, even a lower one, so comparing is up to the caller. Without a current
// level nothing is saved either.
void LevelsDataProvider::setCurrentLevelBestScore(int score) {
    auto level = currentLevel();
    if (!level) return;
    level->score = score;
    PersistenceManager::persistentLevels()->saveLevelScore(curFactionNum(), curMissionNum(), curLevelNum(), score);
}

int LevelsDataProvider::getCurrentLevelMedal() {
    auto level = currentLevel();
    return level ? level->medal : 0;
}

void LevelsDataProvider::setCurrentLevelMedal(int medal) {
    auto level = currentLevel();
    if (!level) return;
    level->medal = medal;
    PersistenceManager::persistentLevels()->saveLevelMedal(curFactionNum(), curMissionNum(), curLevelNum(), medal);
}

// Installs a new empty tree; a pointer taken earlier from levelsData() still refers to the old
// one.
void LevelsDataProvider::reset() { state() = ProviderState{}; }

} // namespace game
