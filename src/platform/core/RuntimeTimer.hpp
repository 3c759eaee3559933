#pragma once

#include "platform/core/EventDispatcher.hpp"

#include <cstdint>
#include <memory>

namespace platform {

class RuntimeClock;

// A repeating timer of the runtime, driven by a RuntimeClock (the process-wide one by default).
//
// - Each period after start() it adds one to currentCount() and dispatches TIMER; when a
//   repeatCount (> 0) is reached it stops and then dispatches TIMER_COMPLETE. repeatCount 0 runs
//   without end.
// - stop() halts it and keeps the count; start() again counts a whole new period. reset() stops
//   it and sets the count to 0. start() on a timer that has completed begins a new run from 0.
// - The timer is held weakly by its clock: dropping the last shared_ptr ends it.
// - Periods are at least 1 ms. A listener that stops, starts or resets the timer during its last
//   TIMER takes over: TIMER_COMPLETE is then not sent.
class RuntimeTimer final : public EventDispatcher, public std::enable_shared_from_this<RuntimeTimer> {
public:
    static inline const std::string TIMER = "timer";
    static inline const std::string TIMER_COMPLETE = "timerComplete";

    static std::shared_ptr<RuntimeTimer> make(double delayMilliseconds, int repeatCount = 0);
    static std::shared_ptr<RuntimeTimer> make(RuntimeClock& clock, double delayMilliseconds, int repeatCount = 0);

    RuntimeTimer(RuntimeClock& clock, double delayMilliseconds, int repeatCount);
    ~RuntimeTimer() override;

    void start();
    void stop();
    void reset();

    bool running() const { return _running; }
    int currentCount() const { return _currentCount; }
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count);
    double delay() const;
    // On a running timer the current period starts over with the new length; the count is kept.
    void setDelay(double milliseconds);

private:
    friend class RuntimeClock;
    void advance(std::int64_t ticks);

    RuntimeClock* _clock;
    std::shared_ptr<bool> _clockAlive;
    std::int64_t _periodTicks = 0;
    std::int64_t _elapsedTicks = 0;
    int _repeatCount = 0;
    int _currentCount = 0;
    bool _running = false;
    std::uint64_t _runId = 0;
    std::uint64_t _startSerial = 0;
};

} // namespace platform
