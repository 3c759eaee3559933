#pragma once

#include "platform/core/CallHandle.hpp"
#include "platform/core/IAnimatable.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The animation clock: it moves animatables on and runs delayed and repeating calls.
//
// - Animatables are held weakly: the owner keeps them alive, and one that is gone is dropped.
//   Adding one twice keeps one entry. One that is idle (IAnimatable::isIdle) is passed by.
// - Everything added during an advance (animatables, calls) takes part from the next advance on;
//   anything removed or cancelled during an advance is skipped for the rest of it.
// - Entries run in the order in which they were added.
// - Times are counted in whole ticks of TimeSource, so a 1 s delay advanced by 1/30 s steps runs
//   on exactly the 30th step.
// - A call with a target (CallOptions::target) does nothing, and is dropped, once the target is
//   gone. cancelGroup() cancels every call scheduled with that group.
// - The frame loop does not advance the main clock while the renderer is stopped.
class Juggler final : public IAnimatable {
public:
    Juggler();
    ~Juggler() override;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // The clock of the display framework, advanced by the frame loop; resetMain() for tests.
    static Juggler& main();
    static void resetMain();

    void add(const std::shared_ptr<IAnimatable>& animatable);
    void remove(const IAnimatable* animatable);
    bool contains(const IAnimatable* animatable) const;

    // Runs `call` once, `seconds` from now.
    CallHandle delayCall(std::function<void()> call, double seconds, CallOptions options = {});
    // Runs `call` every `interval` seconds, `repeatCount` times (0: without end). When one advance
    // spans several intervals the call runs once for each. An interval of 0 runs once per advance.
    CallHandle repeatCall(std::function<void()> call, double interval, int repeatCount = 0, CallOptions options = {});

    void cancelGroup(CallGroup group);
    // Removes every animatable and cancels every call.
    void purge();

    void advanceTime(double seconds) override;

    // Seconds this clock has been advanced in all.
    double elapsedTime() const;
    // Animatables and calls still on the clock (cancelled ones may linger until the next advance).
    std::size_t entryCount() const;
    std::size_t pendingCallCount() const;

private:
    struct Entry;
    CallHandle schedule(std::function<void()> call, double seconds, bool repeating, int repeatCount,
                        CallOptions options);
    static void runCall(const std::shared_ptr<Entry>& entry, std::int64_t ticks);

    std::vector<std::shared_ptr<Entry>> _entries;
    std::int64_t _elapsedTicks = 0;
    int _advancing = 0; // advances under way (a call may advance this clock again)
    // Cleared on destruction, so an advance outliving its clock (destroyed by a call) stops quietly.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform
