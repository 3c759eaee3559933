#pragma once

#include <cstdint>

namespace platform {

// Anything the animation clock moves on: frame clips, physics worlds, cameras, nested clocks.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // True while advancing would change nothing at all (a clip standing still): the animation clock
    // then passes it by. The clock takes that answer as standing until the next wake(), so an
    // animatable that may answer true calls wake() whenever it, or anything its answer reads, may
    // start to move again. Display objects live on the main thread, and so does this count.
    virtual bool isIdle() const { return false; }
    static void wake() { ++_wakes; }
    static std::uint64_t wakeCount() { return _wakes; }

private:
    static inline std::uint64_t _wakes = 1;
};

} // namespace platform
