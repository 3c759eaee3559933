/*
 * Keeps a single pause mark in step with the attached mission's callbacks.
 */
#include "game/mvc/utils/PauseUtil.hpp"

#include "platform/core/ResetRegistry.hpp"

namespace game {

namespace {

const platform::ResetRegistry::Entry resetPause("PauseUtil", platform::ResetRegistry::GAME, [] { PauseUtil::reset(); });

} // namespace

void PauseUtil::pauseGame() {
    if (_isPaused) return;
    if (!_mission.running || !_mission.running()) return;
    // Marked before the callback runs, so a nested pauseGame returns at once.
    _isPaused = true;
    if (_mission.pause) _mission.pause();
}

void PauseUtil::unpauseGame() {
    if (!_isPaused) return;
    _isPaused = false;
    if (_mission.resume) _mission.resume();
}

void PauseUtil::reset() {
    _isPaused = false;
    // Drops the callbacks and whatever they captured.
    _mission = Mission();
}

} // namespace game
