/*
 * Records how long frames take, holds a real-time loop to its rate and sums the times up as text.
 * note() stores each sample for the whole run and, if a section is named, for that section too.
 */
#include "platform/core/FramePacer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

namespace platform {

void FramePacer::setMode(Mode mode) {
    _mode = mode;
    restart();
}

void FramePacer::restart() {
    _started = false;
    _measuring = true;
    _frameStart = Clock::now();
}

void FramePacer::note(Clock::time_point now) {
    if (_measuring) {
        const float ms = std::chrono::duration<float, std::milli>(now - _frameStart).count();
        _all.push_back(ms);
        if (!_section.empty()) _sections[_section].push_back(ms);
    }
    // A skipped sample only moves the start mark; measuring resumes with the next frame.
    _measuring = true;
    _frameStart = now;
}

void FramePacer::frameEnded() { note(Clock::now()); }

void FramePacer::frameDone(double frameSeconds) {
    const auto now = Clock::now();
    note(now);
    if (_mode != Mode::RealTime) return;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    if (!_started) {
        _started = true;
        _due = now;
    }
    // Advancing the due time, not the current time, keeps a late wake-up from adding to the next
    // frame.
    _due += period;
    // Too far behind, the backlog is dropped instead of being caught up with a burst of unpaced
    // frames.
    if (now > _due + period * MAX_FRAMES_BEHIND) {
        _due = now;
        return;
    }
    if (_due > now) std::this_thread::sleep_until(_due);
}

// Takes a copy because it sorts the samples.
FramePacer::FrameStats FramePacer::summarize(std::vector<float> ms) {
    FrameStats s;
    s.frames = ms.size();
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    s.medianMs = n % 2 ? ms[n / 2] : (double(ms[n / 2 - 1]) + double(ms[n / 2])) / 2.0;
    // Nearest rank, counted from 1: for 10 samples 9.9 rounds up to 10, the slowest one.
    const std::size_t rank = std::size_t(std::ceil(0.99 * double(n)));
    s.p99Ms = ms[std::max<std::size_t>(rank, 1) - 1];
    s.worstMs = ms.back();
    // A frame of exactly the limit is not counted as long.
    s.longFrames = std::size_t(ms.end() - std::upper_bound(ms.begin(), ms.end(), float(LONG_FRAME_MS)));
    return s;
}

std::string FramePacer::statsLine(const FrameStats& stats, const std::string& label) {
    char line[160];
    std::snprintf(line, sizeof line, "frames: %zu, median %.1f ms, p99 %.1f ms, worst %.1f ms (over %.0f ms: %zu)",
                  stats.frames, stats.medianMs, stats.p99Ms, stats.worstMs, LONG_FRAME_MS, stats.longFrames);
    return label.empty() ? std::string(line) : label + " " + line;
}

std::vector<std::string> FramePacer::reportLines() const {
    std::vector<std::string> lines{statsLine(summarize(_all))};
    for (const auto& [name, times] : _sections) lines.push_back(statsLine(summarize(times), name));
    return lines;
}

} // namespace platform
