/*
 * Holds the level list and the selected index, works out the score a level can reach, and moves
 * the player on after a win. The index picks from the list held here, while faction, mission and
 * level numbers live in LevelsDataProvider, and nextLevel() maps the one to the other.
 * unlockNextlevel() has to run before nextLevel(), because it notes whether the next mission was
 * still locked and nextLevel() reports that to the mission selection.
 */
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "game/Game.hpp"
#include "game/mvc/data/levels/FactionVO.hpp"
#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/levels/MissionVO.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/services/firebase/FirebaseService.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/ScreenSystem.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"

#include <exception>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

// Replacing the list invalidates pointers obtained from currentLevelVO() and selects the first
// level again.
void LevelsModel::levelsData(std::vector<vo::LevelVO> levels) {
    _levels = std::move(levels);
    _currentLevel = 0;
}

// An index outside the list is refused and the earlier selection stays.
bool LevelsModel::setCurrentLevel(int index) {
    if (index < 0 || index >= int(_levels.size())) return false;
    _currentLevel = index;
    return true;
}

// Points into the list held here; null while the list is empty, since index 0 is then out of
// range.
const vo::LevelVO* LevelsModel::currentLevelVO() const {
    if (_currentLevel < 0 || _currentLevel >= int(_levels.size())) return nullptr;
    return &_levels[std::size_t(_currentLevel)];
}

void LevelsModel::listenTo(GamePlayModel& model) {
    // Kept as a plain pointer for nextLevel(), so the mission model has to outlive this use.
    _mission = &model;
    for (const std::string& type : {GamePlayEvent::GAME_PLAY_START, GamePlayEvent::GAME_PLAY_RESET})
        _subscriptions.push_back(platform::listen<GamePlayEvent>(
            model, type, weak_from_this(), [](LevelsModel& self, GamePlayEvent& e) {
                const auto* level = e.valueAs<GamePlayModel::Level>();
                self.onLevelStart(level ? level->get() : nullptr);
            }));
}

// Sums the shots of all ammunition kinds: kinds with 5 and 3 shots give 8 times LEFT_AMMO_POINTS.
double LevelsModel::ammoPoints(const vo::LevelVO& level) {
    double shots = 0;
    for (const vo::AmmoVO& ammo : level.ammo) shots += ammo.shots;
    return ScoreData::LEFT_AMMO_POINTS * shots;
}

// Fractions are cut towards zero: 12.9 adds 12 and -3.7 adds -3. The sum is made in double and
// clamped, so it stops at the int32 limits instead of overflowing. NaN and infinity are turned
// away first, as NaN would pass through the clamp into the cast.
void LevelsModel::addMaxScore(double points) {
    if (!std::isfinite(points)) return;
    const double sum = double(maxScore) + std::trunc(points);
    maxScore = std::int32_t(std::clamp(sum, double(INT32_MIN), double(INT32_MAX)));
}

void LevelsModel::onLevelStart(const vo::LevelVO* level) {
    resetMax();
    if (!level) return;
    // One shot's points are taken off the full load: with 8 shots the maximum begins at 7 times
    // LEFT_AMMO_POINTS. Restarts come through here too, hence the reset above.
    addMaxScore(ammoPoints(*level) - ScoreData::LEFT_AMMO_POINTS);
}

void LevelsModel::unlockNextlevel() {
    _missionWasLocked = false;
    const int f = LevelsDataProvider::curFactionNum();
    const int m = LevelsDataProvider::curMissionNum();
    const int l = LevelsDataProvider::curLevelNum();
    // A failing report is logged and swallowed, whatever it throws, so that the unlocking below
    // still happens.
    if (analytics) {
        try {
            analytics->logEvent("level_up", {{"level", std::to_string(l)}});
        } catch (const std::exception& e) {
            platform::Log::warn(std::string("[LevelsModel] the level-up report failed: ") + e.what());
        } catch (...) {
            platform::Log::warn("[LevelsModel] the level-up report failed");
        }
    }
    const auto next = LevelsDataProvider::nextLevel(f, m, l);
    if (!next) return;
    // The lock has to be read before the unlock calls below change it. A mission that is not found
    // counts as locked.
    if (auto data = LevelsDataProvider::levelsData()) {
        auto faction = data->getFaction(next->faction);
        auto mission = faction ? faction->getMission(next->mission) : nullptr;
        _missionWasLocked = !mission || mission->locked;
    }
    // The unlock goes from the outside in, faction, mission, level, and then into the saved
    // progress and the user's data where those exist.
    LevelsDataProvider::unlockFaction(next->faction);
    LevelsDataProvider::unlockMission(next->faction, next->mission);
    LevelsDataProvider::unlockLevel(next->faction, next->mission, next->level);
    if (auto levels = PersistenceManager::persistentLevels()) levels->unlock(next->faction, next->mission, next->level);
    if (auto user = StorageServiceProvider::getUserData()) {
        (*user)["playerLevel"] = next->level;
        StorageServiceProvider::feedUserData(user);
    }
}

void LevelsModel::nextLevel() {
    int f = LevelsDataProvider::curFactionNum();
    int m = LevelsDataProvider::curMissionNum();
    int l = LevelsDataProvider::curLevelNum() + 1;
    ScreenSystem* screens = ScreensManager::instance().screen();
    // Past the last level the count goes on at level 1 of the next mission, and past the last
    // mission at mission 1; the faction stays the same. Instead of starting that level, the
    // mission ends and the mission selection opens.
    if (l > LevelsDataProvider::LEVELS) {
        l = 1;
        if (++m > LevelsDataProvider::MISSIONS) m = 1;
        LevelsDataProvider::setCurLevelNum(l);
        LevelsDataProvider::setCurMissionNum(m);
        if (_mission) _mission->exitGamePlay();
        // Passes the number of the mission that has just been opened, or 0 if it was open already,
        // and does so before the selection screen is called up.
        LevelsDataProvider::setUnlockedMission(_missionWasLocked ? m : 0);
        if (screens) screens->gotoCoverAtMissionsSelection();
        return;
    }
    // The level number moves on before the lookup, so it stays advanced even when the level is not
    // in the list and the level map opens instead.
    LevelsDataProvider::setCurLevelNum(l);
    const auto index = LevelsDataProvider::retrieveIndexOfLevel(f, m, l, _levels);
    if (!index) {
        platform::Log::warn("[LevelsModel] next level " + LevelsDataProvider::levelName(f, m, l) +
                            " is not in the level list; back to the level map");
        if (screens) screens->gotoCoverAtLevelsSelection();
        return;
    }
    // The selection must be in place before the game starts, because the mission model starts
    // whatever currentLevelVO() returns.
    setCurrentLevel(*index);
    Game::instance().startGamePlay(*index);
}

} // namespace game
