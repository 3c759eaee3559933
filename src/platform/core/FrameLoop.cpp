/*
 * Drives the clocks and hooks one frame at a time. step() advances the time source once and passes
 * that same amount to the timers, the animation clock and the tweens, so they cannot drift apart;
 * run() repeats it and lets the pacer wait between frames.
 */
#include "platform/core/FrameLoop.hpp"

#include "platform/core/Juggler.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/core/Tweener.hpp"

namespace platform {

FrameLoop::FrameLoop()
    : FrameLoop(TimeSource::instance(), RuntimeClock::instance(), Juggler::main(), &Tweener::instance()) {}

FrameLoop::FrameLoop(TimeSource& time, RuntimeClock& timers, Juggler& animation, IAnimatable* tweens)
    : _time(&time), _timers(&timers), _animation(&animation), _tweens(tweens) {}

FrameLoop& FrameLoop::instance() {
    static FrameLoop loop;
    return loop;
}

// The clocks are not reset here; they have their own resets.
void FrameLoop::resetInstance() {
    auto& loop = instance();
    loop._input = {};
    loop._enterFrame = {};
    loop._render = {};
    loop._renderingStopped = false;
    loop._stopRequested = false;
    loop._pacer.restart();
}

bool FrameLoop::setFrameRate(int framesPerSecond) { return _time->setFrameRate(framesPerSecond); }

int FrameLoop::frameRate() const { return _time->frameRate(); }

std::uint64_t FrameLoop::frameCount() const { return _time->frameCount(); }

void FrameLoop::step() {
    const std::int64_t ticks = _time->advanceFrame();
    const double seconds = TimeSource::secondsFromTicks(ticks);
    // Hooks are optional; an empty std::function would throw if called.
    if (_input) _input();
    _timers->advanceTicks(ticks);
    if (!_renderingStopped) _animation->advanceTime(seconds);
    if (_tweens) _tweens->advanceTime(seconds);
    if (_enterFrame) _enterFrame();
    if (_render) _render();
}

std::uint64_t FrameLoop::run(std::uint64_t frames, FramePacer::Mode mode) {
    // A stop requested before run() is forgotten. One requested during a step takes effect after
    // that frame is counted and paced.
    _stopRequested = false;
    _pacer.setMode(mode);
    std::uint64_t done = 0;
    while (!_stopRequested && (frames == 0 || done < frames)) {
        step();
        ++done;
        _pacer.frameDone(_time->frameSeconds());
    }
    return done;
}

} // namespace platform
