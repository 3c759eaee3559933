#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuController.hpp"
#include "platform/core/CallHandle.hpp"

#include <array>
#include <memory>

namespace game {

class CloudsView;
class LevelsModel;

// Drifts the clouds with the level's wind. The drift step runs every WORLD_STEP on the animation
// clock from the first windy level on and is never stopped: a windless level sets the movement to
// 0, so the clouds stand while the step (and the wind panel's windmill tick) goes on. Each sprite
// wraps on its own by the level's wind direction, so the two copies of a band leapfrog without a gap.
class CloudsController final : public AbstractGpuController {
public:
    static std::shared_ptr<CloudsController> make(std::shared_ptr<platform::EventDispatcher> model, const LevelsModel& levels);

    // Pixels a step before each band's factor; negative toward the left.
    double movement() const { return _movement; }
    bool drifting() const { return _drift.pending(); }
    void driftStep();

protected:
    void onUpdate(MVCGpuEvent&) override;

private:
    CloudsController(std::shared_ptr<platform::EventDispatcher> model, const LevelsModel& levels)
        : AbstractGpuController(std::move(model)), _levels(levels) {}
    std::shared_ptr<CloudsView> view() const;

    const LevelsModel& _levels;
    double _movement = 0;
    // The sprites' x kept in full precision (band by band, first copy then second), so that
    // hours of drift add no rounding gap between the copies.
    std::array<double, 6> _x{};
    // Their widths, measured when the level set their pictures.
    std::array<double, 6> _width{};
    platform::CallHandle _drift;
};

} // namespace game
