/*
 * Runs each singleton's own reset in turn and reseeds the generator last, so a second boot in one
 * process draws the same random sequence.
 */
#include "platform/core/CoreReset.hpp"

#include "platform/core/FrameLoop.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/core/Tweener.hpp"

namespace platform {

void CoreReset::all(std::uint64_t seed) {
    FrameLoop::resetInstance();
    Tweener::resetInstance();
    Juggler::resetMain();
    RuntimeClock::resetInstance();
    TimeSource::resetInstance();
    Random::reseed(seed);
}

} // namespace platform
