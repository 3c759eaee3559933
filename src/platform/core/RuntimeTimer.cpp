/*
 * Gathers ticks from its clock into periods and dispatches TIMER for each period filled. start()
 * registers with the clock, which then calls advance() while the timer runs. _runId changes on
 * each start, stop, reset or completion, so after a dispatch advance() can tell whether a listener
 * has ended or replaced its run.
 */
#include "platform/core/RuntimeTimer.hpp"

#include "platform/core/RuntimeClock.hpp"
#include "platform/core/TimeSource.hpp"

#include <algorithm>

namespace platform {

namespace {
// The 1 ms floor also keeps the loop in advance() finite, as a period of 0 would never use up the
// elapsed ticks.
std::int64_t periodTicks(double milliseconds) {
    return std::max(TimeSource::TICKS_PER_MILLISECOND, TimeSource::ticksFromMilliseconds(milliseconds));
}
} // namespace

std::shared_ptr<RuntimeTimer> RuntimeTimer::make(double delayMilliseconds, int repeatCount) {
    return make(RuntimeClock::instance(), delayMilliseconds, repeatCount);
}

std::shared_ptr<RuntimeTimer> RuntimeTimer::make(RuntimeClock& clock, double delayMilliseconds, int repeatCount) {
    return std::make_shared<RuntimeTimer>(clock, delayMilliseconds, repeatCount);
}

RuntimeTimer::RuntimeTimer(RuntimeClock& clock, double delayMilliseconds, int repeatCount)
    : _clock(&clock), _clockAlive(clock._alive), _periodTicks(periodTicks(delayMilliseconds)),
      _repeatCount(std::max(0, repeatCount)) {}

RuntimeTimer::~RuntimeTimer() = default;

void RuntimeTimer::start() {
    if (_running || !*_clockAlive) return;
    if (_repeatCount > 0 && _currentCount >= _repeatCount) _currentCount = 0;
    _running = true;
    _elapsedTicks = 0;
    ++_runId;
    // Inside an advance this records its serial, so the clock skips the timer for the rest of it;
    // 0 matches no advance, since the serial is raised before use.
    _startSerial = _clock->_advancing ? _clock->_advanceSerial : 0;
    _clock->attach(shared_from_this());
}

void RuntimeTimer::stop() {
    if (!_running) return;
    _running = false;
    ++_runId;
}

void RuntimeTimer::reset() {
    stop();
    ++_runId;
    _currentCount = 0;
    _elapsedTicks = 0;
}

void RuntimeTimer::setRepeatCount(int count) {
    _repeatCount = std::max(0, count);
    if (_running && _repeatCount > 0 && _currentCount >= _repeatCount) stop();
}

double RuntimeTimer::delay() const {
    return static_cast<double>(_periodTicks) / TimeSource::TICKS_PER_MILLISECOND;
}

void RuntimeTimer::setDelay(double milliseconds) {
    _periodTicks = periodTicks(milliseconds);
    _elapsedTicks = 0;
}

void RuntimeTimer::advance(std::int64_t ticks) {
    if (!_running) return;
    auto self = shared_from_this();
    const std::uint64_t run = _runId;
    _elapsedTicks += ticks;
    // With a 10 ms period (30000 ticks), a 50000-tick frame ticks once and keeps 20000; the next
    // reaches 70000, ticks twice and keeps 10000.
    while (_running && _runId == run && _elapsedTicks >= _periodTicks) {
        _elapsedTicks -= _periodTicks;
        ++_currentCount;
        const bool complete = _repeatCount > 0 && _currentCount >= _repeatCount;
        dispatchEventWith(TIMER);
        if (complete && _running && _runId == run) {
            // Stopped before the event, so its listener can call start() for a new run.
            _running = false;
            ++_runId;
            dispatchEventWith(TIMER_COMPLETE);
            return;
        }
    }
}

} // namespace platform
