#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

// Keeps a windowed run in step with real time; a headless run goes as fast as it can.
// This is the only place that reads the wall clock, and it never changes what a frame computes:
// it only decides how long to sleep between frames and measures how long frames took.
//
// Frame times: each frame lasts from the end of the one before (or from restart() for the first)
// to its own end, the pacing sleep included, so a window run that holds 60 fps shows 16.7 ms. Every
// frame is counted for the whole run and for the section named when it ended (the game names its
// states; frames before any section is named count for the whole run only).
class FramePacer final {
public:
    enum class Mode { RealTime, AsFastAsPossible };

    explicit FramePacer(Mode mode = Mode::AsFastAsPossible) : _mode(mode) {}

    Mode mode() const { return _mode; }
    void setMode(Mode mode);

    // Call once after each frame with that frame's period. It notes the frame's time; in real-time
    // mode it then sleeps until the frame's due moment; when the run has fallen more than a few
    // frames behind (a slow frame, a debugger stop) it starts counting afresh from now instead of
    // rushing to catch up.
    void frameDone(double frameSeconds);
    // Notes the end of a frame without pacing (the last frame of a run).
    void frameEnded();
    // Forget the schedule (after a pause, a frame-rate change is handled by frameDone itself); the
    // next frame is measured from now.
    void restart();

    // The section the next frames count for; empty for none.
    void setSection(std::string name) { _section = std::move(name); }
    const std::string& section() const { return _section; }

    static constexpr int MAX_FRAMES_BEHIND = 5;
    // A frame longer than this misses a 30 fps beat.
    static constexpr double LONG_FRAME_MS = 33.0;

    struct FrameStats {
        std::size_t frames = 0;
        double medianMs = 0, p99Ms = 0, worstMs = 0;
        std::size_t longFrames = 0;  // over LONG_FRAME_MS
    };
    // Median (the mean of the middle two for an even count), 99th percentile (nearest rank),
    // longest and the count over LONG_FRAME_MS of frame times in milliseconds.
    static FrameStats summarize(std::vector<float> ms);
    // "frames: N, median X ms, p99 Y ms, worst Z ms (over 33 ms: K)", prefixed by `label` + " "
    // when given.
    static std::string statsLine(const FrameStats& stats, const std::string& label = {});
    // The line of the whole run, then one per section in name order.
    std::vector<std::string> reportLines() const;
    // The frame times noted so far, in milliseconds, in order.
    const std::vector<float>& frameTimes() const { return _all; }

private:
    using Clock = std::chrono::steady_clock;
    void note(Clock::time_point now);

    Mode _mode;
    bool _started = false;
    Clock::time_point _due{};
    bool _measuring = false;
    Clock::time_point _frameStart{};
    std::string _section;
    std::vector<float> _all;
    std::map<std::string, std::vector<float>> _sections;
};

} // namespace platform
