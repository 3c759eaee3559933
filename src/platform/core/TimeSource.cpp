#include "platform/core/TimeSource.hpp"

#include "platform/core/Log.hpp"

#include <cmath>
#include <string>

namespace platform {

namespace {
bool validRate(int fps) { return fps > 0 && fps <= 1000 && TimeSource::TICKS_PER_SECOND % fps == 0; }
} // namespace

TimeSource::TimeSource(int frameRate) { reset(frameRate); }

TimeSource& TimeSource::instance() {
    static TimeSource source;
    return source;
}

void TimeSource::resetInstance(int frameRate) { instance().reset(frameRate); }

bool TimeSource::setFrameRate(int framesPerSecond) {
    if (!validRate(framesPerSecond)) {
        Log::warn("[TimeSource] unsupported frame rate " + std::to_string(framesPerSecond) + ", keeping " +
                  std::to_string(_frameRate));
        return false;
    }
    _frameRate = framesPerSecond;
    return true;
}

std::int64_t TimeSource::advanceFrame() {
    const std::int64_t ticks = frameTicks();
    _ticks += ticks;
    ++_frames;
    return ticks;
}

void TimeSource::reset(int frameRate) {
    _frameRate = validRate(frameRate) ? frameRate : DEFAULT_FRAME_RATE;
    _frames = 0;
    _ticks = 0;
}

std::int64_t TimeSource::ticksFromMilliseconds(double ms) {
    return std::isfinite(ms) ? std::llround(ms * TICKS_PER_MILLISECOND) : 0;
}

std::int64_t TimeSource::ticksFromSeconds(double seconds) {
    return std::isfinite(seconds) ? std::llround(seconds * TICKS_PER_SECOND) : 0;
}

} // namespace platform
