#pragma once

#include "platform/display/Image.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/QuadBatch.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class GhostBullet;

// The aiming preview: dots where the shot will be after every second 1/30 s step, from the launch
// velocity the engine gave a ghost shell, by a closed formula (no world is stepped), up to the
// first dot that would lie on or under the ground's surface. One dot picture and one batch,
// reused by every preview.
class TrajectoryPreview final {
public:
    TrajectoryPreview();

    // Refills the batch for the ghost and kills the ghost. `gravity` is the game world's y gravity.
    std::shared_ptr<platform::QuadBatch> draw(GhostBullet& ghost, double gravity, std::uint32_t color = 0xFF0000);

    const std::shared_ptr<platform::QuadBatch>& batch() const { return _batch; }
    const std::shared_ptr<platform::Image>& dot() const { return _dot; }
    // The dots' top-left corners of the last preview, in px.
    const std::vector<platform::Point>& points() const { return _points; }

private:
    std::shared_ptr<platform::Image> _dot;
    std::shared_ptr<platform::QuadBatch> _batch;
    std::vector<platform::Point> _points;
};

} // namespace game
