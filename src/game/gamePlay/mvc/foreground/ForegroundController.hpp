#pragma once

#include "game/gamePlay/utils/GroundFactory.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/vector/Graphics.hpp"

#include <memory>
#include <vector>

namespace game {

class GamePlayModel;
class RarEvavController;

// The ground of the current level: at every start the outline becomes the red scan shape, its
// scan bitmap and the surface points (every 100 px); an end releases them; a restart keeps them.
class ForegroundController : public std::enable_shared_from_this<ForegroundController> {
public:
    static constexpr int POINT_DISTANCE = 100;

    // Follows the starts and ends of the mission model (listened to weakly on this controller's
    // behalf, so it must be held by a shared_ptr).
    void listenTo(GamePlayModel& model);

    std::shared_ptr<platform::BitmapData> foregroundBMD;
    platform::Graphics shapeToScan;
    const std::vector<GroundFactory::SurfacePoint>& surfacePoints() const { return _surfacePoints; }
    // Told of the surface points at the end of every start (it reverses them in place on a level
    // fired right to left).
    std::weak_ptr<RarEvavController> rarEvavController;

    void buildGround(const vo::LevelVO& level);
    void releaseGround();

private:
    std::vector<GroundFactory::SurfacePoint> _surfacePoints;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
