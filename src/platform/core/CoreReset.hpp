#pragma once

#include "platform/core/Random.hpp"

#include <cstdint>

namespace platform {

// Puts the process-wide runtime core back to its start state: the time source (60 fps, time 0),
// the runtime clock, the main animation clock, the tween engine, the frame loop's hooks and
// switches, and the random generator (reseeded). For tests that boot the program more than once.
struct CoreReset {
    static void all(std::uint64_t seed = Random::DEFAULT_SEED);
};

} // namespace platform
