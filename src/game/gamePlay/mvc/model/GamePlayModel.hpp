#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "vo/LevelVO.hpp"

#include <cstdint>
#include <memory>

namespace game {

class GameWorld;
class GpuGamePlay;

// Runs one mission from its start to its end and announces the mission events on itself.
class GamePlayModel : public platform::EventDispatcher {
public:
    using Level = std::shared_ptr<const vo::LevelVO>;

    explicit GamePlayModel(GpuGamePlay& root);
    ~GamePlayModel() override;

    // Once, after the battle's models exist: makes the physics world.
    void init();

    void startGame(Level level);
    void restartGamePlay();
    // Called by the physics world one frame after a start or restart, once it is empty.
    void createLevel();
    void exitGamePlay();
    void pauseGamePlay(bool notify = true);
    void resumeGamePlay(bool notify = true);
    void addScore(double points, double xp);
    void fire(std::int32_t shellType);
    void bulletTrippled();
    void bulletDestroyed(double groupIndex);
    void zombieKilled(std::int32_t rank);

    const Level& currentLevelVO() const { return _currentLevelVO; }
    const std::shared_ptr<GameWorld>& gameWorld() const { return _gameWorld; }
    int shellsInFlight() const { return _shellsInFlight; }

    bool allZombiesKilled = false;
    bool paused = false;
    bool gameplayStarted = false;
    int games_played = 0;
    bool no_ammo = false;

private:
    GpuGamePlay& _root;
    Level _currentLevelVO;
    std::shared_ptr<GameWorld> _gameWorld;
    int _shellsInFlight = 0;
};

} // namespace game
