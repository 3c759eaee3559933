#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "platform/core/Listen.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

void LevelsModel::listenTo(GamePlayModel& model) {
    for (const std::string& type : {GamePlayEvent::GAME_PLAY_START, GamePlayEvent::GAME_PLAY_RESET})
        _subscriptions.push_back(platform::listen<GamePlayEvent>(
            model, type, weak_from_this(), [](LevelsModel& self, GamePlayEvent& e) {
                const auto* level = e.valueAs<GamePlayModel::Level>();
                self.onLevelStart(level ? level->get() : nullptr);
            }));
}

double LevelsModel::ammoPoints(const vo::LevelVO& level) {
    double shots = 0;
    for (const vo::AmmoVO& ammo : level.ammo) shots += ammo.shots;
    return ScoreData::LEFT_AMMO_POINTS * shots;
}

void LevelsModel::addMaxScore(double points) {
    if (!std::isfinite(points)) return;
    const double sum = double(maxScore) + std::trunc(points);
    maxScore = std::int32_t(std::clamp(sum, double(INT32_MIN), double(INT32_MAX)));
}

void LevelsModel::onLevelStart(const vo::LevelVO* level) {
    resetMax();
    if (!level) return;
    addMaxScore(ammoPoints(*level) - ScoreData::LEFT_AMMO_POINTS);
}

} // namespace game
