#pragma once

#include "platform/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace game {

class GamePlayModel;

// The wind panel's windmill: at every level start it takes -6 x the level's wind as its spin
// (degrees a drift step), hidden with no wind and mirrored for a wind toward the right;
// `gameStep` turns it once (the clouds call it every 1/30 s).
class WindPanelController : public std::enable_shared_from_this<WindPanelController> {
public:
    static std::shared_ptr<WindPanelController> make(GamePlayModel& mission);

    void gameStep();
    double spin() const { return _spin; }
    double rotation() const { return _rotation; }
    bool bodyVisible() const { return _bodyVisible; }
    bool mirrored() const { return _mirrored; }

private:
    WindPanelController() = default;
    double _spin = 0;
    double _rotation = 0;
    bool _bodyVisible = false;
    bool _mirrored = false;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
