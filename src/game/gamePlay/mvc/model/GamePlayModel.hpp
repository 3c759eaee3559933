#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuModel.hpp"
#include "platform/core/Subscription.hpp"
#include "vo/LevelVO.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GroundScan;

struct Battlefield;
class GameWorld;
class MissionHud;
class PlayerModel;

// Runs one mission (one level of play) from its start to its end, and is the one dispatcher on
// which the battle and the HUD hear the mission's events.
//
// - The hub's state "GamePlay" starts a mission with the levels model's current level; any other
//   state ends the mission that is showing (its HUD is on a stage), and nothing else.
// - A next level is a plain second start without an end between; listeners must take it.
// - Listeners run in the order they registered, which is the battle root's construction order.
// - Every mission event writes one line on the log before its listeners run:
//   "[mission] <type>[ <value>] at <runtime clock> s frame <frame>".
// - The victory's 1 s wait and the out-of-ammunition screen's 1.3 s wait run on the animation clock
//   and belong to the attempt: a restart, next level or exit inside them announces nothing.
class GamePlayModel final : public AbstractGpuModel, public std::enable_shared_from_this<GamePlayModel> {
public:
    using Level = std::shared_ptr<const vo::LevelVO>;
    using GroundBitmap = std::function<std::shared_ptr<GroundScan>()>;

    GamePlayModel();
    ~GamePlayModel() override;

    // Once, after every battle triad exists: hook-up of the layers and the HUD, the player's tank
    // (made by `makePlayer`), the physics world in `field`, the hub's state listener. `hud` is the HUD
    // the mission shows (none in a battle without one); `field` outlives the model; `ground` gives
    // the ground bitmap of the level being built (the ground's controller draws it at the start).
    void init(std::weak_ptr<MissionHud> hud, const Battlefield& field, GroundBitmap ground,
              const std::function<std::shared_ptr<PlayerModel>()>& makePlayer);

    void startGame(Level level);
    void restartGamePlay();
    // Called by the physics world one frame after a start or restart, once it is empty.
    void createLevel();
    void exitGamePlay();
    void pauseGamePlay(bool notify = true);
    void resumeGamePlay(bool notify = true);
    void victoryScreen();
    void noAmmoScreen();
    void addScore(double points, double xp);
    void fire(std::int32_t shellType);
    void bulletTrippled();
    void bulletDestroyed(double groupIndex);
    void zombieKilled(std::int32_t rank);

    const Level& currentLevelVO() const { return _currentLevelVO; }
    const std::shared_ptr<GameWorld>& gameWorld() const { return _gameWorld; }
    int shellsInFlight() const { return _shellsInFlight; }

    // The player's tank, made by init().
    std::shared_ptr<PlayerModel> playerModel;

    bool allZombiesKilled = false;
    bool paused = false;
    bool gameplayStarted = false;
    int games_played = 0;
    bool no_ammo = false;

    // The log line of a mission event (also used for the supply countdown's "extraAmmoLoaded").
    static void logEvent(const platform::Event& event);
    // Sees every mission event right after its log line, before any listener (tools that record
    // the mission's events in their order of announcement).
    static inline std::function<void(const platform::Event&)> observer;

private:
    void onGameStateChanged(const std::optional<std::string>& state);
    std::shared_ptr<MissionHud> hud() const { return _hud.lock(); }

    const Battlefield* _field = nullptr;
    GroundBitmap _ground;
    Level _currentLevelVO;
    std::shared_ptr<GameWorld> _gameWorld;
    int _shellsInFlight = 0;
    std::weak_ptr<MissionHud> _hud;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
