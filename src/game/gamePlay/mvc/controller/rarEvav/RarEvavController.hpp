#pragma once

#include "game/gamePlay/utils/GroundFactory.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace game {

class GamePlayModel;

// The villain's side of a mission start: hands the ground's surface points to the tank (reversed
// in place on a level fired right to left) and starts the tank's entry 0.25 s later on every level.
// The villain's own drive is not part of this build. The pending entry belongs to the attempt: a
// restart or an end inside the 0.25 s cancels it.
class RarEvavController : public std::enable_shared_from_this<RarEvavController> {
public:
    static constexpr double ENTRY_DELAY = 0.25;

    static std::shared_ptr<RarEvavController> make(GamePlayModel& mission);

    // Called by the ground controller at the end of its "gameStart" handling.
    void levelStart(std::vector<GroundFactory::SurfacePoint>& points);
    bool facingRight() const { return _facingRight; }

private:
    explicit RarEvavController(GamePlayModel& mission) : _mission(mission) {}

    GamePlayModel& _mission;
    bool _facingRight = true;
    platform::CallScope _pending;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
