#include "game/gamePlay/mvc/model/GamePlayModel.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"
#include "game/gamePlay/utils/LevelUtils.hpp"

#include <vector>

namespace game {

GamePlayModel::GamePlayModel(GpuGamePlay& root) : _root(root) {}

GamePlayModel::~GamePlayModel() = default;

void GamePlayModel::init() {
    if (!_gameWorld) _gameWorld = GameWorld::make(_root);
}

void GamePlayModel::startGame(Level level) {
    ++games_played;
    gameplayStarted = true;
    _currentLevelVO = std::move(level);
    allZombiesKilled = false;
    _shellsInFlight = 0;
    GamePlayEvent event(GamePlayEvent::GAME_PLAY_START, _currentLevelVO);
    dispatchEvent(event);
}

void GamePlayModel::restartGamePlay() {
    allZombiesKilled = false;
    paused = false;
    GamePlayEvent event(GamePlayEvent::GAME_PLAY_RESET, _currentLevelVO);
    dispatchEvent(event);
    _shellsInFlight = 0;
}

void GamePlayModel::createLevel() {
    static const std::vector<vo::ElementVO> none;
    LevelUtils::createBunker(_currentLevelVO ? _currentLevelVO->gameElements : none);
    LevelUtils::createGround(_root.foregroundController->foregroundBMD, _currentLevelVO.get());
    dispatchEvent(GamePlayEvent(GamePlayEvent::LEVEL_CREATED));
}

void GamePlayModel::exitGamePlay() {
    paused = false;
    gameplayStarted = false;
    dispatchEvent(GamePlayEvent(GamePlayEvent::GAME_PLAY_END));
}

void GamePlayModel::pauseGamePlay(bool notify) {
    paused = true;
    if (notify) dispatchEvent(GamePlayEvent(GamePlayEvent::GAME_PLAY_PAUSE));
}

void GamePlayModel::resumeGamePlay(bool notify) {
    paused = false;
    if (notify) dispatchEvent(GamePlayEvent(GamePlayEvent::GAME_PLAY_RESUME));
}

void GamePlayModel::addScore(double points, double xp) {
    dispatchEvent(GamePlayEvent(GamePlayEvent::SCORE_CHANGE, std::vector<double>{points, xp}));
}

void GamePlayModel::fire(std::int32_t shellType) {
    ++_shellsInFlight;
    dispatchEvent(GamePlayEvent(GamePlayEvent::FIRE, shellType));
}

void GamePlayModel::bulletTrippled() { _shellsInFlight = 3; }

void GamePlayModel::bulletDestroyed(double groupIndex) {
    if (_shellsInFlight > 0) --_shellsInFlight;
    if (_shellsInFlight == 0) dispatchEvent(GamePlayEvent(GamePlayEvent::BULLET_DESTROYED, groupIndex));
}

void GamePlayModel::zombieKilled(std::int32_t rank) {
    dispatchEvent(GamePlayEvent(GamePlayEvent::ZOMBIE_KILLED, rank));
}

} // namespace game
