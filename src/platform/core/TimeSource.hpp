#pragma once

#include <cstdint>

namespace platform {

// The one source of time of a run. Time moves only when a frame is stepped, and each frame moves
// it by exactly one frame period of the current frame rate, so a run is reproducible.
//
// Time is counted in whole ticks (TICKS_PER_SECOND of them per second), chosen so that a frame at
// 30 or 60 frames a second and a millisecond are all whole numbers of ticks: no rounding drift.
class TimeSource final {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 3'000'000;
    static constexpr std::int64_t TICKS_PER_MILLISECOND = TICKS_PER_SECOND / 1000;
    static constexpr int DEFAULT_FRAME_RATE = 60;

    explicit TimeSource(int frameRate = DEFAULT_FRAME_RATE);

    // The process-wide source used by the frame loop; resetInstance() for tests.
    static TimeSource& instance();
    static void resetInstance(int frameRate = DEFAULT_FRAME_RATE);

    // Accepts rates that give a whole number of ticks per frame (30, 60, 24, 120, ...); answers
    // false and keeps the current rate otherwise. Takes effect from the next frame.
    bool setFrameRate(int framesPerSecond);
    int frameRate() const { return _frameRate; }
    std::int64_t frameTicks() const { return TICKS_PER_SECOND / _frameRate; }
    double frameSeconds() const { return static_cast<double>(frameTicks()) / TICKS_PER_SECOND; }

    // Moves time on by one frame; answers the ticks it moved.
    std::int64_t advanceFrame();

    std::uint64_t frameCount() const { return _frames; }
    std::int64_t elapsedTicks() const { return _ticks; }
    double elapsedSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
    double elapsedMilliseconds() const { return static_cast<double>(_ticks) / TICKS_PER_MILLISECOND; }

    void reset(int frameRate = DEFAULT_FRAME_RATE);

    static std::int64_t ticksFromMilliseconds(double ms);
    static std::int64_t ticksFromSeconds(double seconds);
    static double secondsFromTicks(std::int64_t ticks) { return static_cast<double>(ticks) / TICKS_PER_SECOND; }

private:
    int _frameRate = DEFAULT_FRAME_RATE;
    std::uint64_t _frames = 0;
    std::int64_t _ticks = 0;
};

} // namespace platform
