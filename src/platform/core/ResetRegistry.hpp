#pragma once

#include "platform/core/Random.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The resets of every process-wide holder (singletons, class-level values, shared caches), so that
// one process - a test, a benchmark - can boot the program many times.
//
// - A holder registers its reset once, in the file where the holder is defined, with an Entry at
//   namespace scope:
//       const platform::ResetRegistry::Entry resetAssets("AssetManager", ResetRegistry::PLATFORM,
//                                                        [] { AssetManager::resetInstance(); });
//   The registry is built on first use, so entries of any file can register during start-up.
// - resetAll(seed) first puts the runtime core back (CoreReset::all(seed): the clocks, the frame
//   loop and the random streams), then runs every registered reset: the PLATFORM layer before the
//   GAME layer, and within a layer by name, so the order never depends on how the program was
//   linked. A holder's reset must not rely on another holder of its own layer being reset first.
// - A reset leaves its holder as a fresh process finds it. Resets registered while resetAll runs
//   wait for the next call.
// - Two entries may not share a name (the second is refused with a log line).
class ResetRegistry final {
public:
    enum Layer { PLATFORM = 0, GAME = 1 };
    using Reset = std::function<void()>;

    struct Entry {
        Entry(std::string name, Layer layer, Reset reset);
    };

    // False when the name is taken.
    static bool add(std::string name, Layer layer, Reset reset);
    static void resetAll(std::uint64_t seed = Random::DEFAULT_SEED);
    // The registered names in the order resetAll runs them.
    static std::vector<std::string> names();
};

} // namespace platform
