/*
 * Maps raw 64-bit engine outputs to doubles, ranges and whole numbers, and holds two process-wide
 * streams seeded from one number.
 */
#include "platform/core/Random.hpp"

#include <limits>

namespace platform {

Random& Random::global() {
    static Random random;
    return random;
}

Random& Random::cosmetic() {
    static Random random(cosmeticSeed(DEFAULT_SEED));
    return random;
}

void Random::reseed(std::uint64_t seed) {
    global().reset(seed);
    cosmetic().reset(cosmeticSeed(seed));
}

std::uint64_t Random::cosmeticSeed(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::reset(std::uint64_t seed) {
    _seed = seed;
    _engine.seed(seed);
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
double Random::nextDouble() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Random::nextRange(double lo, double hi) {
    // Negated so that a NaN bound also gives lo.
    if (!(hi > lo)) return lo;
    const double v = lo + (hi - lo) * nextDouble();
    return v < hi ? v : lo; // rounding may land on hi for huge ranges
}

std::int64_t Random::nextInt(std::int64_t lo, std::int64_t hi) {
    if (hi <= lo) return lo;
    // Unsigned subtraction cannot overflow. The full 64-bit range is handled apart, since span + 1
    // would wrap to 0 and be a zero divisor.
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    if (span == std::numeric_limits<std::uint64_t>::max()) return static_cast<std::int64_t>(next());
    const std::uint64_t count = span + 1;
    // Reject the top partial block so every value is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % count;
    // For 1 to 6, count is 6 and limit is 2^64 - 4, so the top four engine values are drawn again.
    std::uint64_t v;
    do {
        v = next();
    } while (v >= limit);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + v % count);
}

} // namespace platform
