#pragma once

#include "game/gamePlay/utils/GroundFactory.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"
#include "vo/ElementVO.hpp"
#include "vo/LevelVO.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class CallScope;
}

namespace game {

// The player's tank coming into a mission: by parachute on level 1 of mission 1, otherwise along
// the ground points the villain hands over, to the tank element's spot; then the head pops up and
// `done` runs. Its tweens and calls belong to the attempt it is handed (a start, restart or end of
// the mission cancels them); a restart inside the entry puts the tank at its spot at once.
class TankEntry final : public std::enable_shared_from_this<TankEntry> {
public:
    static constexpr double LEG_TIME = 0.35, DRIVE_DELAY = 0.5, STOP_DISTANCE = 20;
    // Where the tank waits above the field before its entry, and how far below its element's point
    // it comes to rest.
    static constexpr double PARKED_Y = -1200, REST_BELOW = 90;

    // The parts of the tank's picture the entry moves.
    struct Figure {
        std::shared_ptr<platform::Sprite> body;
        std::shared_ptr<platform::Image> head;
        std::shared_ptr<platform::Image> parachute;
        // The skin has a head of its own (it pops up with a sound).
        bool headless = false;
    };

    // `figure` finds the tank's picture as it stands (none while there is no view); `started` is told
    // whether the entry is by parachute, as it starts; `done` runs once the head is up.
    TankEntry(platform::CallScope& attempt, std::function<std::optional<Figure>()> figure,
              std::function<void(bool parachute)> started, std::function<void()> done);

    // The entry into `level`, the tank facing right when `lookRight` (nothing without a picture).
    void start(const std::shared_ptr<const vo::LevelVO>& level, bool lookRight);
    // The tank at its spot, as the entry would have left it.
    void finishAtOnce();
    // The attempt ended: the entry is no longer running (its tweens went with the attempt).
    void stop() { _entering = false; }
    bool entering() const { return _entering; }

    // Whether an entry has started since the run began, and the tank element's point it went to.
    bool hadEntry() const { return _hadEntry; }
    platform::Point spot() const { return _tankP; }
    // The tank's resting point of the running level.
    platform::Point restingPoint() const;

    std::vector<GroundFactory::SurfacePoint>& coords() { return _coords; }
    void setCoords(const std::vector<GroundFactory::SurfacePoint>& points) { _coords = points; }

private:
    void readTankElement(const vo::LevelVO* level);
    void parachuteDrop();
    void driveIn(double delay);
    void driveLeg(double delay);
    void lastLeg();
    void headPop(double delay);

    platform::CallScope& _attempt;
    std::function<std::optional<Figure>()> _figure;
    std::function<void(bool)> _started;
    std::function<void()> _done;
    vo::ElementVO _tankElement{vo::ElementVO::TANK_ID};
    platform::Point _tankP{0, 0};
    bool _hadEntry = false;
    bool _lookRight = true;
    bool _entering = false;
    double _headStartY = 0;
    std::vector<GroundFactory::SurfacePoint> _coords;
    std::size_t _driveIndex = 0;
};

} // namespace game
