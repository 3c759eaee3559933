#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "vo/LevelVO.hpp"

#include <vector>

namespace game {

// The list of every level layout and the one being played.
class LevelsModel : public platform::EventDispatcher {
public:
    // Takes the level list; level 0 becomes the current level.
    void levelsData(std::vector<vo::LevelVO> levels);
    const std::vector<vo::LevelVO>& levels() const { return _levels; }

    int currentLevel() const { return _currentLevel; }
    // False, changing nothing, for an index outside the list.
    bool setCurrentLevel(int index);
    // The current level's record; nullptr before the list is given.
    const vo::LevelVO* currentLevelVO() const;

private:
    std::vector<vo::LevelVO> _levels;
    int _currentLevel = 0;
};

} // namespace game
