#pragma once

#include <memory>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace game {

// One moving picture of the debris: per step it moves by its velocity, slows by `drag`, scales by
// `shrink`, falls by `gravity` and turns by `spin` degrees. Velocities are in pixels per step.
class ExplodeParticle {
public:
    double xVel = 0;
    double yVel = 0;
    double drag = 1;
    double shrink = 1;
    double gravity = 0;
    double spin = 0;

    virtual ~ExplodeParticle() = default;

    // A particle that makes its own clip (of the given kind) at (x, y) in `container`.
    template <typename Clip>
    static std::shared_ptr<ExplodeParticle> create(platform::DisplayObjectContainer& container, double x, double y) {
        auto clip = Clip::make();
        return std::shared_ptr<ExplodeParticle>(new ExplodeParticle(clip, container, x, y));
    }

    void setVel(double x, double y) {
        xVel = x;
        yVel = y;
    }
    // One step; nothing once the particle has let go of its clip.
    void update();
    // Hides the clip.
    void destroy();
    // Lets go of the clip (it went back to its pool and may serve another explosion).
    void release() { _clip.reset(); }
    const std::shared_ptr<platform::DisplayObject>& clip() const { return _clip; }

protected:
    explicit ExplodeParticle(std::shared_ptr<platform::DisplayObject> clip) : _clip(std::move(clip)) {}
    ExplodeParticle(std::shared_ptr<platform::DisplayObject> clip, platform::DisplayObjectContainer& container,
                    double x, double y);

    std::shared_ptr<platform::DisplayObject> _clip;
};

// A particle around a clip that exists already (a pooled one).
class ParticlePreExisting final : public ExplodeParticle {
public:
    explicit ParticlePreExisting(std::shared_ptr<platform::DisplayObject> clip) : ExplodeParticle(std::move(clip)) {}
};

} // namespace game
