#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"

namespace game {

void LevelsModel::levelsData(std::vector<vo::LevelVO> levels) {
    _levels = std::move(levels);
    _currentLevel = 0;
}

bool LevelsModel::setCurrentLevel(int index) {
    if (index < 0 || index >= int(_levels.size())) return false;
    _currentLevel = index;
    return true;
}

const vo::LevelVO* LevelsModel::currentLevelVO() const {
    if (_currentLevel < 0 || _currentLevel >= int(_levels.size())) return nullptr;
    return &_levels[std::size_t(_currentLevel)];
}

} // namespace game
