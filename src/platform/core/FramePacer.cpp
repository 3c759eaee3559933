#include "platform/core/FramePacer.hpp"

#include <thread>

namespace platform {

void FramePacer::setMode(Mode mode) {
    _mode = mode;
    restart();
}

void FramePacer::restart() { _started = false; }

void FramePacer::frameDone(double frameSeconds) {
    if (_mode != Mode::RealTime) return;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    const auto now = Clock::now();
    if (!_started) {
        _started = true;
        _due = now;
    }
    _due += period;
    if (now > _due + period * MAX_FRAMES_BEHIND) {
        _due = now;
        return;
    }
    if (_due > now) std::this_thread::sleep_until(_due);
}

} // namespace platform
