#pragma once

namespace game {

// The one pause switch of a mission: the HUD's pause button and the Back key in a mission go
// through it. `pauseGame` acts only while a mission runs and is not already paused through here;
// `unpauseGame` only while it is. The pause screen's restart and exit clear the mark directly.
class PauseUtil final {
public:
    static void pauseGame();
    static void unpauseGame();
    static bool isPaused() { return _isPaused; }
    static void setIsPaused(bool paused) { _isPaused = paused; }

private:
    static inline bool _isPaused = false;
};

} // namespace game
