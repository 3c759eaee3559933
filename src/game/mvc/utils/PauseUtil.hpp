#pragma once

#include <string>

namespace game {

// The one pause switch of a mission: the HUD's pause button and the Back key in a mission go
// through it. `pauseGame` acts only while a mission runs and is not already paused through here;
// `unpauseGame` only while it is. The pause screen's restart and exit clear the mark directly.
class PauseUtil {
public:
    static void pauseGame();
    // Back in a mission acts on what is on top: the first-use help of a shell closes (as a touch on
    // it would); over a screen that ends the attempt (victory, new XP level, out of ammunition) it
    // does nothing, since that screen's own buttons say where to go; otherwise it pauses or
    // resumes. Answers what it did, for the log.
    static std::string back();
    static void unpauseGame();
    static bool isPaused() { return _isPaused; }
    static void setIsPaused(bool paused) { _isPaused = paused; }

private:
    static inline bool _isPaused = false;
};

} // namespace game
