#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// Keeps a windowed run in step with real time; a headless run goes as fast as it can.
// This is the only place that reads the wall clock, and it never changes what a frame computes:
// it only decides how long to sleep between frames.
class FramePacer {
public:
    enum class Mode { RealTime, AsFastAsPossible };

    explicit FramePacer(Mode mode = Mode::AsFastAsPossible) : _mode(mode) {}

    Mode mode() const { return _mode; }
    void setMode(Mode mode);

    // Call once after each frame with that frame's period. In real-time mode it sleeps until the
    // frame's due moment; when the run has fallen more than a few frames behind (a slow frame, a
    // debugger stop) it starts counting afresh from now instead of rushing to catch up.
    void frameDone(double frameSeconds);
    // Forget the schedule (after a pause, a frame-rate change is handled by frameDone itself).
    void restart();

    static constexpr int MAX_FRAMES_BEHIND = 5;

private:
    using Clock = std::chrono::steady_clock;
    Mode _mode;
    bool _started = false;
    Clock::time_point _due{};
};

} // namespace platform
