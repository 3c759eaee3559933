/*
 * Names the mission events as strings and wraps one name with an optional value in a platform
 * event. Listeners subscribe by name and read the value back through valueAs, so sender and
 * listener have to agree on both the name and the stored type.
 */
#pragma once

#include "platform/core/Event.hpp"

#include <any>
#include <string>

namespace game {

// A mission event, announced on the mission model. The value rides in the payload slot (value()).
class GamePlayEvent final : public platform::Event {
public:
    // The strings follow no single pattern ("gameEnd" but "gamePlayPause"), so subscribe through
    // the constants and not a typed-out name.
    static inline const std::string GAME_PLAY_START = "gameStart";
    static inline const std::string GAME_PLAY_RESET = "gameReset";
    static inline const std::string GAME_PLAY_END = "gameEnd";
    static inline const std::string GAME_PLAY_PAUSE = "gamePlayPause";
    static inline const std::string GAME_PLAY_RESUME = "gamePlayResume";
    static inline const std::string FIRE = "fire";
    static inline const std::string BULLET_DESTROYED = "bulletDestroyed";
    static inline const std::string NO_MOVEMENT = "noMovement";
    static inline const std::string NO_AMMO = "noAmmo";
    static inline const std::string NO_AMMO_SCREEN = "noAmmoScreen";
    static inline const std::string VICTORY_SCREEN = "victoryScreen";
    static inline const std::string LEVEL_COMPLETED = "levelCompleted";
    static inline const std::string LEVEL_CREATED = "levelCreated";
    static inline const std::string SCORE_CHANGE = "scoreChange";
    static inline const std::string ZOMBIE_KILLED = "zombieKilled";
    static inline const std::string EXTRA_AMMO_LOADED = "extraAmmoLoaded";
    static inline const std::string GAMEPLAY_STATE_CHANGED = "gameplayStateChanged";
    static inline const std::string NEXT_TURN = "nextTurn";
    static inline const std::string LEVEL_LOADED = "levelLoaded";
    static inline const std::string ASSETS_LOADED = "assetsLoaded";

    // The type is not checked against the constants. Without a value the payload is an empty
    // std::any.
    explicit GamePlayEvent(std::string type, std::any value = {}, bool bubbles = false)
        : Event(std::move(type), bubbles, std::move(value)) {}

    // The value rides in the event's one payload slot, data().
    const std::any& value() const { return data(); }
    // Name the stored type exactly: BushController asks for shared_ptr<const LevelVO> on
    // "gameStart" and tests the result for null before using it.
    template <typename T>
    const T* valueAs() const { return dataAs<T>(); }
};

} // namespace game
