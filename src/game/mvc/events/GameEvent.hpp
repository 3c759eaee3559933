/*
 * Carries one hub announcement from sender to listeners: the base event holds the type, the
 * bubbling flag and the value, and only the cancelable flag is stored here. Listeners match on the
 * type string, then read the value with the type the sender put in.
 */
#pragma once

#include "platform/core/Event.hpp"

#include <any>
#include <string>

namespace game {

// Announcements of the application hub, with one untyped value.
class GameEvent final : public platform::Event {
public:
    static inline const std::string LEVEL_COMPLETED = "levelCompleted";
    static inline const std::string LEVEL_FAILED = "levelFailed";
    static inline const std::string GAME_COMPLETED = "gameCompleted";
    static inline const std::string GAME_STATE_CHANGED = "gameStateChanged";
    static inline const std::string SCORE_CHANGED = "scoreChanged";
    static inline const std::string LEVELS_STATE_CHANGED = "levelsStateChanged";
    // The text differs from the constant's name, so compare with the constant.
    static inline const std::string MUTE = "muteSoundsChange";

    explicit GameEvent(std::string type, std::any value = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, std::move(value)), _cancelable(cancelable) {}

    bool cancelable() const { return _cancelable; }

    // The value rides in the event's one payload slot, data().
    const std::any& value() const { return data(); }
    template <typename T>
    const T* valueAs() const { return dataAs<T>(); }

private:
    bool _cancelable;
};

} // namespace game
