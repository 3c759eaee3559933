#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The seeded random generator. The program has two streams, both seeded from the one seed of the
// run (--seed) by reseed():
// - Random::global(): gameplay - everything that changes what happens (positions, damage, picks
//   that decide anything). A run is repeated exactly from its seed.
// - Random::cosmetic(): picks that change only what is heard or seen and never feed back into
//   play (which variant of a sound plays). Its seed is derived from the run's seed, so adding or
//   removing a cosmetic pick never shifts the gameplay stream.
// Tests reseed a stream with reset(). The mapping from the 64-bit engine to numbers is our own, so
// a seed gives the same sequence with every standard library and platform.
class Random final {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 1;

    explicit Random(std::uint64_t seed = DEFAULT_SEED) { reset(seed); }

    static Random& global();
    static Random& cosmetic();
    // Seeds global() with `seed` and cosmetic() with cosmeticSeed(seed).
    static void reseed(std::uint64_t seed);
    // A seed unrelated to `seed` in its bits (a SplitMix64 step), so the streams never coincide.
    static std::uint64_t cosmeticSeed(std::uint64_t seed);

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
