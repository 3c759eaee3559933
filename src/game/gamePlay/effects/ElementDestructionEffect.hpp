#pragma once

#include <memory>
#include <vector>

namespace platform {
class DisplayObjectContainer;
}

namespace game {

class ExplodeParticle;

// The dust and debris of a destroyed bunker element, on the game elements layer.
//
// - explode(): a "Cloud" puff that swells to scale 2 and turns in 0.5 s, and six pieces of the
//   element's debris ("Wood", "Concrete", "Steel"; "Bones" for every soldier) thrown up at 30 px a
//   step. Each piece's clip goes back to its pool 1.3 s later (its particle lets go of it then but
//   stays in the list); other materials get the dust alone.
// - updateParticles(): one step of the list, called first in each frame of the physics world, so
//   debris hangs still while the world is off the clock. Only the newest MAX_PARTICLES are kept:
//   older ones are hidden and dropped first.
class ElementDestructionEffect final {
public:
    using Particles = std::vector<std::shared_ptr<ExplodeParticle>>;
    static constexpr int DEBRIS_PIECES = 6;
    static constexpr std::size_t MAX_PARTICLES = 30;
    static constexpr double DEBRIS_LIFE = 1.3;
    static constexpr double DUST_TIME = 0.5;

    static void explode(double x, double y, Particles& particles, int material, bool isSoldier,
                        platform::DisplayObjectContainer& layer);
    static void updateParticles(Particles& particles);
    // Uniform in [min, max), from the cosmetic random stream.
    static double randRange(double min, double max);
};

// The soul that rises from a destroyed soldier: a "Soul" sprite from scale 0.3 at the body to scale
// 1, 250 px higher, in 1.2 s, then back to its pool.
class SoldierDeathEffect final {
public:
    static constexpr double RISE = 250;
    static constexpr double RISE_TIME = 1.2;

    static void soul(double x, double y, int rank, platform::DisplayObjectContainer& layer);
};

} // namespace game
