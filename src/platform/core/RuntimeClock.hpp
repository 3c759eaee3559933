#pragma once

#include "platform/core/CallHandle.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class RuntimeTimer;

// The runtime's clock: it drives the running RuntimeTimers and the one-shot timeouts. The frame
// loop advances it once per frame, before the animation clock, and it keeps running while the
// renderer is stopped.
//
// Timers and timeouts started during an advance are first advanced by the next one. When one
// advance spans several periods of a timer, the timer ticks once for each.
class RuntimeClock final {
public:
    RuntimeClock();
    ~RuntimeClock();
    RuntimeClock(const RuntimeClock&) = delete;
    RuntimeClock& operator=(const RuntimeClock&) = delete;

    // The process-wide clock that timers use unless told otherwise; resetInstance() for tests.
    static RuntimeClock& instance();
    static void resetInstance();

    // Runs `call` once, `milliseconds` from now (0: at the next advance, never inside this call).
    CallHandle setTimeout(std::function<void()> call, double milliseconds, CallOptions options = {});
    void cancelGroup(CallGroup group);

    void advanceTicks(std::int64_t ticks);
    void advanceMilliseconds(double milliseconds);

    std::int64_t elapsedTicks() const { return _elapsedTicks; }
    double elapsedMilliseconds() const;
    std::size_t runningTimerCount() const;
    std::size_t pendingTimeoutCount() const;

    // Stops tracking every timer and cancels every timeout.
    void clear();

private:
    friend class RuntimeTimer;
    struct Timeout;
    void attach(const std::shared_ptr<RuntimeTimer>& timer);

    std::vector<std::weak_ptr<RuntimeTimer>> _timers;
    std::vector<std::shared_ptr<Timeout>> _timeouts;
    std::int64_t _elapsedTicks = 0;
    std::uint64_t _advanceSerial = 0;
    bool _advancing = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform
