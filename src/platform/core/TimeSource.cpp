/*
 * Moves time by whole frame periods and turns milliseconds and seconds into ticks. Every frame
 * rate passes validRate() or is replaced, so frameTicks() divides without remainder and never by
 * zero.
 */
#include "platform/core/TimeSource.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace {
// At 60 a frame is 50000 ticks; 144 is refused because 3000000 / 144 leaves a remainder. The fps >
// 0 test must come before the division.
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

// Unlike setFrameRate(), this answers an unsupported rate with the default, without a log line.
void TimeSource::reset(int frameRate) {
    _frameRate = validRate(frameRate) ? frameRate : DEFAULT_FRAME_RATE;
    _frames = 0;
    _ticks = 0;
}

namespace {
// Whole ticks of a span, held within about +-48 years so that sums of spans cannot overflow.
std::int64_t toTicks(double ticks) {
    constexpr double LIMIT = 4.5e15;
    // Tested first because clamp() passes NaN through and llround() has no defined result for it.
    if (std::isnan(ticks)) return 0;
    return std::llround(std::clamp(ticks, -LIMIT, LIMIT));
}
} // namespace

// 16.7 ms gives 50100 ticks, just over one frame at 60.
std::int64_t TimeSource::ticksFromMilliseconds(double ms) { return toTicks(ms * TICKS_PER_MILLISECOND); }

std::int64_t TimeSource::ticksFromSeconds(double seconds) { return toTicks(seconds * TICKS_PER_SECOND); }

} // namespace platform
