/*
 * Drives timers and one-shot timeouts from advanceTicks(), which advances the running timers, then
 * counts down the timeouts, then sweeps out whatever has ended. Listeners and calls may change or
 * even destroy the clock meanwhile, so both loops walk copies and test the shared _alive flag
 * before touching a member again. Cancelling a group only marks the shared call states; the next
 * advance removes the records.
 */
#include "platform/core/RuntimeClock.hpp"

#include "platform/core/RuntimeTimer.hpp"
#include "platform/core/TimeSource.hpp"

#include <algorithm>

namespace platform {

struct RuntimeClock::Timeout {
    std::shared_ptr<ScheduledCallState> state = std::make_shared<ScheduledCallState>();
    std::function<void()> call;
    std::weak_ptr<void> target;
    // An empty weak_ptr also reports expired(), so this flag tells a timeout without a target from
    // one whose target is gone.
    bool hasTarget = false;
    CallGroup group = 0;
    std::int64_t remainingTicks = 0;

    bool done() const { return state->cancelled || state->finished; }
};

RuntimeClock::RuntimeClock() = default;

RuntimeClock::~RuntimeClock() { *_alive = false; }

RuntimeClock& RuntimeClock::instance() {
    static RuntimeClock clock;
    return clock;
}

// The advance serial is not rewound, so a _startSerial left in an older timer cannot match a later
// advance.
void RuntimeClock::resetInstance() {
    auto& clock = instance();
    clock.clear();
    clock._elapsedTicks = 0;
}

CallHandle RuntimeClock::setTimeout(std::function<void()> call, double milliseconds, CallOptions options) {
    auto timeout = std::make_shared<Timeout>();
    timeout->call = std::move(call);
    timeout->hasTarget = hasCallTarget(options.target);
    timeout->target = std::move(options.target);
    timeout->group = options.group;
    // Negative and NaN delays become 0. An empty function is marked finished below, so it is never
    // called.
    timeout->remainingTicks = std::max<std::int64_t>(0, TimeSource::ticksFromMilliseconds(milliseconds));
    if (!timeout->call) timeout->state->finished = true;
    CallHandle handle(timeout->state);
    _timeouts.push_back(std::move(timeout));
    return handle;
}

void RuntimeClock::cancelGroup(CallGroup group) {
    if (group == 0) return;
    for (auto& t : _timeouts)
        if (t->group == group) t->state->cancelled = true;
}

void RuntimeClock::attach(const std::shared_ptr<RuntimeTimer>& timer) {
    std::erase_if(_timers, [](const auto& w) { return w.expired(); });
    // A timer stopped and restarted before the next sweep is still listed; a second entry would
    // advance it twice.
    for (const auto& w : _timers)
        if (w.lock() == timer) return;
    _timers.push_back(timer);
}

void RuntimeClock::advanceTicks(std::int64_t ticks) {
    if (ticks < 0) ticks = 0;
    const auto alive = _alive;
    _elapsedTicks += ticks;
    ++_advanceSerial;
    const std::uint64_t serial = _advanceSerial;
    _advancing = true;

    const auto timers = _timers;
    for (const auto& weak : timers) {
        if (!*alive) return;
        auto timer = weak.lock();
        if (!timer || !timer->_running || timer->_startSerial == serial) continue;
        timer->advance(ticks);
    }
    if (!*alive) return;

    const auto timeouts = _timeouts;
    for (const auto& t : timeouts) {
        if (!*alive) return;
        if (t->done()) continue;
        if (t->hasTarget && t->target.expired()) {
            t->state->cancelled = true;
            continue;
        }
        // A 20 ms timeout holds 60000 ticks: a 50000-tick frame leaves 10000, and the next one
        // takes it below zero and runs it.
        t->remainingTicks -= ticks;
        if (t->remainingTicks > 0) continue;
        // Marked before the call, so an advance made from inside it cannot run it again.
        t->state->finished = true;
        auto call = t->call;
        auto keepTarget = t->target.lock();
        call();
    }
    if (!*alive) return;

    _advancing = false;
    std::erase_if(_timers, [](const auto& w) {
        auto timer = w.lock();
        return !timer || !timer->_running;
    });
    std::erase_if(_timeouts, [](const auto& t) { return t->done(); });
}

void RuntimeClock::advanceMilliseconds(double milliseconds) {
    advanceTicks(TimeSource::ticksFromMilliseconds(milliseconds));
}

double RuntimeClock::elapsedMilliseconds() const {
    return static_cast<double>(_elapsedTicks) / TimeSource::TICKS_PER_MILLISECOND;
}

std::size_t RuntimeClock::runningTimerCount() const {
    return static_cast<std::size_t>(std::count_if(_timers.begin(), _timers.end(), [](const auto& w) {
        auto timer = w.lock();
        return timer && timer->_running;
    }));
}

std::size_t RuntimeClock::pendingTimeoutCount() const {
    return static_cast<std::size_t>(
        std::count_if(_timeouts.begin(), _timeouts.end(), [](const auto& t) { return !t->done(); }));
}

// Raising _runId ends a tick loop under way in RuntimeTimer::advance(), and marking the states
// keeps the copied list in advanceTicks() from running them.
void RuntimeClock::clear() {
    for (const auto& weak : _timers)
        if (auto timer = weak.lock()) {
            timer->_running = false;
            ++timer->_runId;
        }
    _timers.clear();
    for (auto& t : _timeouts) t->state->cancelled = true;
    _timeouts.clear();
}

} // namespace platform
