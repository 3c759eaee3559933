#pragma once

#include "platform/core/CallHandle.hpp"
#include "platform/core/Easing.hpp"

#include <functional>

namespace platform {

// How a tween runs, set fluently:
//   TweenOptions().delay(0.5).ease(Easing::linear).repeat(-1).yoyo().onComplete([] { ... })
// - delay: seconds before the tween starts (and reads its start values).
// - ease: the curve; Easing::DEFAULT (quadOut) when not set.
// - repeat: extra runs after the first (2 means three runs); -1 repeats without end.
// - yoyo: every other run goes backwards (the curve mirrored in time).
// - repeatDelay: seconds of rest between runs.
// - onStart (when the delay is over), onUpdate (after each write of the values), onRepeat (each time a
//   run ends and the next begins), onComplete (after the last write). A killed tween, or one whose
//   target is gone, calls nothing further.
// - group: cancelGroup() of the engine kills every tween and delayed call of that group.
class TweenOptions final {
public:
    TweenOptions& delay(double seconds) { _delay = seconds; return *this; }
    TweenOptions& ease(EaseFunction f) { _ease = f ? f : Easing::DEFAULT; return *this; }
    TweenOptions& repeat(int count) { _repeat = count; return *this; }
    TweenOptions& yoyo(bool on = true) { _yoyo = on; return *this; }
    TweenOptions& repeatDelay(double seconds) { _repeatDelay = seconds; return *this; }
    TweenOptions& onStart(std::function<void()> f) { _onStart = std::move(f); return *this; }
    TweenOptions& onUpdate(std::function<void()> f) { _onUpdate = std::move(f); return *this; }
    TweenOptions& onRepeat(std::function<void()> f) { _onRepeat = std::move(f); return *this; }
    TweenOptions& onComplete(std::function<void()> f) { _onComplete = std::move(f); return *this; }
    TweenOptions& group(CallGroup g) { _group = g; return *this; }
    TweenOptions& paused(bool on = true) { _paused = on; return *this; }

private:
    friend class Tweener;
    double _delay = 0;
    EaseFunction _ease = Easing::DEFAULT;
    int _repeat = 0;
    bool _yoyo = false;
    double _repeatDelay = 0;
    std::function<void()> _onStart, _onUpdate, _onRepeat, _onComplete;
    CallGroup _group = 0;
    bool _paused = false;
};

} // namespace platform
