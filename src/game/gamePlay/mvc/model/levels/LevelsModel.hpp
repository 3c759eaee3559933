#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscription.hpp"
#include "vo/LevelVO.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class FirebaseService;
class GamePlayModel;

// The list of every level layout, the one being played, and the running mission's maximum score.
class LevelsModel final : public platform::EventDispatcher, public std::enable_shared_from_this<LevelsModel> {
public:
    // Takes the level list; level 0 becomes the current level.
    void levelsData(std::vector<vo::LevelVO> levels);
    const std::vector<vo::LevelVO>& levels() const { return _levels; }

    int currentLevel() const { return _currentLevel; }
    // False, changing nothing, for an index outside the list.
    bool setCurrentLevel(int index);
    // The current level's record; nullptr before the list is given.
    const vo::LevelVO* currentLevelVO() const;

    // The highest score the running mission can give: reset at every start and restart of a level,
    // then raised by every bunker element as it is built.
    std::int32_t maxScore = 0;
    void resetMax() { maxScore = 0; }
    // Adds `points` (cut toward zero) to the maximum score. The sum is taken in a wider type and
    // held within the 32-bit range, so configured values of any size never overflow it; a value
    // that is not a number adds nothing.
    void addMaxScore(double points);

    // Sets the maximum score's base at every "gameStart" and "gameReset" of the mission model (the
    // model must be held by a shared_ptr; it is listened to on its behalf, weakly).
    void listenTo(GamePlayModel& model);
    // The leftover-ammunition points a level's shots are worth (as the ammunition panel counts them).
    static double ammoPoints(const vo::LevelVO& level);

    // The victory opened: the analytics level-up report (a failure is logged), then the level after
    // the current one is unlocked in the progress tree and stored, and becomes the player's level.
    // After the last level of the last faction nothing is unlocked.
    void unlockNextlevel();
    // The victory's next level: the next level of the mission starts as a new mission start; past
    // level 21 the mission ends and the mission map opens (with the new mission's padlock opening
    // when it was locked). A next level the level list lacks is logged and leads to the level map.
    void nextLevel();
    // Where the level-up report goes; none: nothing is reported.
    std::shared_ptr<FirebaseService> analytics;

private:
    void onLevelStart(const vo::LevelVO* level);

    GamePlayModel* _mission = nullptr;
    bool _missionWasLocked = false;
    std::vector<vo::LevelVO> _levels;
    int _currentLevel = 0;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
