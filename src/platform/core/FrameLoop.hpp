#pragma once

#include "platform/core/FramePacer.hpp"

#include <cstdint>
#include <functional>

namespace platform {

class IAnimatable;
class Juggler;
class RuntimeClock;
class TimeSource;

// The frame loop. Each step() is one frame and advances time by exactly one frame period:
//   1. input hook (events of the window or of an input script),
//   2. runtime timers and timeouts (RuntimeClock),
//   3. the animation clock (Juggler) - skipped while the renderer is stopped,
//   4. the tween engine's clock,
//   5. enter-frame hook,
//   6. render hook.
// The hooks are set by the app and the display tree, so this class knows nothing of either; they
// can read renderingStopped() to decide what to draw or advance.
class FrameLoop final {
public:
    using Hook = std::function<void()>;

    // A loop over the process-wide clocks (TimeSource, RuntimeClock, Juggler::main(), Tweener).
    FrameLoop();
    // A loop over the given clocks (tests); `tweens` may be null.
    FrameLoop(TimeSource& time, RuntimeClock& timers, Juggler& animation, IAnimatable* tweens);

    // The loop of the program; resetInstance() clears its hooks and switches for tests.
    static FrameLoop& instance();
    static void resetInstance();

    void setInputHook(Hook hook) { _input = std::move(hook); }
    void setEnterFrameHook(Hook hook) { _enterFrame = std::move(hook); }
    void setRenderHook(Hook hook) { _render = std::move(hook); }
    void setTweenClock(IAnimatable* tweens) { _tweens = tweens; }

    // 30 during a mission, 60 in the menus; from the next frame on. False for an unusable rate.
    bool setFrameRate(int framesPerSecond);
    int frameRate() const;

    // The renderer's stop switch: while set the animation clock stands still; timers and tweens
    // go on.
    void setRenderingStopped(bool stopped) { _renderingStopped = stopped; }
    bool renderingStopped() const { return _renderingStopped; }

    void step();

    // Steps frames until `frames` have run (0: without end) or requestStop() is called, pacing
    // them with the pacer's mode. Answers the number of frames run.
    std::uint64_t run(std::uint64_t frames, FramePacer::Mode mode);
    void requestStop() { _stopRequested = true; }
    bool stopRequested() const { return _stopRequested; }

    std::uint64_t frameCount() const;
    TimeSource& timeSource() { return *_time; }

private:
    TimeSource* _time;
    RuntimeClock* _timers;
    Juggler* _animation;
    IAnimatable* _tweens;
    Hook _input;
    Hook _enterFrame;
    Hook _render;
    bool _renderingStopped = false;
    bool _stopRequested = false;
    FramePacer _pacer;
};

} // namespace platform
