#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace platform {
class RuntimeTimer;
}

namespace game {

class GamePlayModel;

// The supply countdown: `start` announces 5 and ticks once a second; the tick that finds it at 0
// announces "ammoSupply" (6 s after the start when nothing holds it). A pause holds the timer, a
// resume starts the interrupted second anew; a restart or an end drops the countdown.
class ExtraAmmoPanelModel final : public platform::EventDispatcher, public std::enable_shared_from_this<ExtraAmmoPanelModel> {
public:
    static constexpr int AMMO_SUPPLY_DELAY = 5;

    static std::shared_ptr<ExtraAmmoPanelModel> make(GamePlayModel& mission);
    ~ExtraAmmoPanelModel() override;

    void start();
    bool running() const { return _runnin; }
    int secs() const { return _secs; }

private:
    ExtraAmmoPanelModel() = default;
    void tick();
    void announce();
    void drop();

    std::shared_ptr<platform::RuntimeTimer> _timer;
    int _secs = AMMO_SUPPLY_DELAY;
    bool _runnin = false;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
