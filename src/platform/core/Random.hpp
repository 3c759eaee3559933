#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The seeded random generator. The whole program draws from Random::global(), seeded once at
// start-up (--seed); tests reseed it with reset(). The mapping from the 64-bit engine to numbers is
// our own, so a seed gives the same sequence with every standard library and platform.
class Random {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 1;

    explicit Random(std::uint64_t seed = DEFAULT_SEED) { reset(seed); }

    static Random& global();

    void reset(std::uint64_t seed);
    std::uint64_t seed() const { return _seed; }

    // Uniform in [0, 1), 53 bits.
    double nextDouble();
    // Uniform in [lo, hi) (lo when the range is empty).
    double nextRange(double lo, double hi);
    // Uniform whole number in [lo, hi], both ends included (lo when hi < lo).
    std::int64_t nextInt(std::int64_t lo, std::int64_t hi);
    bool nextBool() { return (next() >> 63) != 0; }
    std::uint64_t next() { return _engine(); }

private:
    std::mt19937_64 _engine;
    std::uint64_t _seed = DEFAULT_SEED;
};

} // namespace platform
