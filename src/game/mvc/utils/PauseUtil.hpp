#pragma once

#include <functional>

namespace game {

// The one pause switch of a mission: the HUD's pause button and the Back key in a mission go
// through it. `pauseGame` acts only while a mission runs and is not already paused through here;
// `unpauseGame` only while it is. The pause screen's restart and exit clear the mark directly.
// The game hands it the mission it pauses once the battle is built (`attach`); before that, and
// after a reset, there is none and `pauseGame` does nothing.
class PauseUtil final {
public:
    // What the switch does to the mission: whether one runs, and how to pause and resume it.
    struct Mission {
        std::function<bool()> running;
        std::function<void()> pause;
        std::function<void()> resume;
    };

    static void attach(Mission mission) { _mission = std::move(mission); }
    static void pauseGame();
    static void unpauseGame();
    static bool isPaused() { return _isPaused; }
    static void setIsPaused(bool paused) { _isPaused = paused; }
    static void reset();

private:
    static inline bool _isPaused = false;
    static inline Mission _mission;
};

} // namespace game
