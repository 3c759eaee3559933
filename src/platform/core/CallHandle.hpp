#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// Tags the calls scheduled on behalf of one owner (for example one attempt at a level) so that its
// teardown cancels all of them at once. 0 means "no group". Groups are process-wide, so one group
// can be used on the animation clock, the tween engine and the runtime clock alike.
using CallGroup = std::uint64_t;
CallGroup newCallGroup();

// Shared flag between a scheduled call and its handles.
struct ScheduledCallState {
    bool cancelled = false;
    bool finished = false;
    bool paused = false;
};

// A copyable handle to a delayed or repeating call (or a tween). Empty handles are allowed and
// cancelling twice, or after the call has run, does nothing.
class CallHandle final {
public:
    CallHandle() = default;
    explicit CallHandle(std::weak_ptr<ScheduledCallState> state) : _state(std::move(state)) {}

    // Stops the call: it will not run (again).
    void cancel() {
        if (auto s = _state.lock()) s->cancelled = true;
    }
    // True while the call is scheduled and may still run.
    bool pending() const {
        auto s = _state.lock();
        return s && !s->cancelled && !s->finished;
    }
    explicit operator bool() const { return pending(); }

private:
    std::weak_ptr<ScheduledCallState> _state;
};

// Options shared by every kind of scheduled call.
//   {}                    no target, no group
//   {sprite}              does nothing once `sprite` is gone
//   {sprite, level}       ... and belongs to the group `level`
//   CallOptions::inGroup(level)
struct CallOptions {
    CallOptions() = default;
    CallOptions(std::weak_ptr<void> target, CallGroup group = 0) : target(std::move(target)), group(group) {}
    static CallOptions inGroup(CallGroup group) {
        CallOptions options;
        options.group = group;
        return options;
    }

    // When set, the call does nothing (and is dropped) once this object is gone.
    std::weak_ptr<void> target;
    CallGroup group = 0;
};

// True when `target` was given at all (an expired weak pointer still counts as given).
inline bool hasCallTarget(const std::weak_ptr<void>& target) {
    std::weak_ptr<void> none;
    return target.owner_before(none) || none.owner_before(target);
}

} // namespace platform
