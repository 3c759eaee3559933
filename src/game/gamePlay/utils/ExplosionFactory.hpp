#pragma once

#include "platform/core/Subscription.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Point.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace game {

struct Battlefield;
class GameWorld;
class Zoomer;

// The shells' explosion clips and the energy they take from the bunker around a blast. The clips
// are made once from the frame sequences "PiercingExplosion", "HighExplosion" (three copies) and
// "MiniNuke" and reused by every explosion of the run. A blast whose clips are all busy shows
// nothing and takes no energy.
class ExplosionFactory final {
public:
    static constexpr float PIERCING_FPS = 30, HIGH_EXPLOSIVE_FPS = 30, NUKE_FPS = 52;

    // Builds the clips on the battlefield's collections layer; again for a new battle. The
    // battlefield and the camera (which shakes at each blast) are held weakly: once the battlefield
    // is gone the factory shows nothing and touches no element.
    static void init(const std::shared_ptr<const Battlefield>& field, std::weak_ptr<Zoomer> camera);
    // Forgets the battlefield, the camera, the clips and the counts (a new boot in the same process).
    static void reset();

    static void piercing(const platform::Point& point);
    static void highExplosive(const platform::Point& point);
    // The nuclear explosion in `world`: energy loss at 0.8 s, the clip hidden at 1.5 s, `done` at 1.6 s. Its
    // delayed steps belong to the current attempt at the level.
    static void nuke(const std::shared_ptr<GameWorld>& world, const platform::Point& point, std::function<void()> done = {});
    static void reduceEnergyInRange(double radius, double amount, const platform::Point& point);

    // Camera shakes asked for (each also goes to the battle's camera).
    static int shakes() { return _shakes; }

    static const std::shared_ptr<platform::MovieClip>& piercingClip() { return _piercing; }
    static const std::vector<std::shared_ptr<platform::MovieClip>>& highExplosiveClips() { return _high; }
    static const std::shared_ptr<platform::MovieClip>& nukeClip() { return _nuke; }

private:
    static void show(const std::shared_ptr<platform::MovieClip>& clip, const platform::Point& point);
    static void idle(const std::shared_ptr<platform::MovieClip>& clip, int frame);

    static void shake();

    static inline std::weak_ptr<const Battlefield> _field;
    static inline std::weak_ptr<Zoomer> _camera;
    static inline std::shared_ptr<platform::MovieClip> _piercing;
    static inline std::vector<std::shared_ptr<platform::MovieClip>> _high;
    static inline std::shared_ptr<platform::MovieClip> _nuke;
    static inline std::vector<platform::Subscription> _ends;
    static inline int _shakes = 0;
};

} // namespace game
