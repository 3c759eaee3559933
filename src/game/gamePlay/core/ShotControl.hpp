#pragma once

#include "platform/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace game {

struct Battlefield;
class Explosive;

// The shot's side of the world: sets the contact rules and splits an explosive shell at the first
// press after it was fired. The press listener belongs to the shot and to the attempt at the level:
// the shot's end, a start, a restart or an end drops it.
class ShotControl final : public std::enable_shared_from_this<ShotControl> {
public:
    static std::shared_ptr<ShotControl> make(const Battlefield& field);

    // A press (mouse or touch down) anywhere on the stage.
    void press();
    bool listeningForSplit() const { return _splitArmed; }
    // The two shells of the latest split.
    std::shared_ptr<Explosive> extra1Bullet, extra2Bullet;

private:
    explicit ShotControl(const Battlefield& field) : _field(field) {}
    void listen();
    void breakBullet();

    const Battlefield& _field;
    bool _splitArmed = false;
    std::vector<platform::Subscription> _subscriptions;
    platform::Subscription _stageTouch;
};

} // namespace game
