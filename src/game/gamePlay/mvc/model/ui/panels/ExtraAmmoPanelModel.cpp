/*
 * Counts down to a supply drop on a one-second timer and announces the seconds left at each step.
 * `start` arms the timer, `tick` lowers the count or fires the supply event, and `drop` puts
 * everything back to idle. The mission's events steer it: pause and resume hold and release the
 * timer, while an end or a reset drops the countdown. `_runnin` tells a paused countdown from an
 * idle one.
 */
#include "game/gamePlay/mvc/model/ui/panels/ExtraAmmoPanelModel.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RuntimeTimer.hpp"

namespace game {

std::shared_ptr<ExtraAmmoPanelModel> ExtraAmmoPanelModel::make(GamePlayModel& mission) {
    std::shared_ptr<ExtraAmmoPanelModel> model(new ExtraAmmoPanelModel());
    std::weak_ptr<ExtraAmmoPanelModel> weak = model;
    auto& subs = model->_subscriptions;
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_END, weak,
                                                   [](ExtraAmmoPanelModel& self, GamePlayEvent&) { self.drop(); }));
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_PAUSE, weak,
                                                   [](ExtraAmmoPanelModel& self, GamePlayEvent&) {
        // `_runnin` stays true while paused; the resume handler relies on it to know there is a
        // countdown to continue.
        if (self._runnin) self._timer->stop();
    }));
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_RESUME, weak,
                                                   [](ExtraAmmoPanelModel& self, GamePlayEvent&) {
        // Without this check, a resume would start the timer for a countdown that was never begun
        // or was already dropped.
        if (self._runnin) self._timer->start();
    }));
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_RESET, weak,
                                                   [](ExtraAmmoPanelModel& self, GamePlayEvent&) { self.drop(); }));
    model->_timer = platform::RuntimeTimer::make(1000);
    // The callback locks a weak pointer, since a shared one would make model and timer keep each
    // other alive.
    subs.push_back(model->_timer->addEventListener(platform::RuntimeTimer::TIMER, [weak](platform::Event&) {
        if (auto self = weak.lock()) self->tick();
    }));
    return model;
}

ExtraAmmoPanelModel::~ExtraAmmoPanelModel() {
    if (_timer) _timer->stop();
}

void ExtraAmmoPanelModel::start() {
    _runnin = true;
    _secs = AMMO_SUPPLY_DELAY;
    announce();
    // Reset before starting, so calling `start` during a countdown begins again from the full
    // delay.
    _timer->reset();
    _timer->start();
}

void ExtraAmmoPanelModel::drop() {
    _runnin = false;
    _secs = AMMO_SUPPLY_DELAY;
    _timer->stop();
    _timer->reset();
}

void ExtraAmmoPanelModel::tick() {
    // The zero is shown for a full second before the supply comes: from 5, the first five ticks
    // announce 4, 3, 2, 1 and 0, and the sixth lands here.
    if (_secs == 0) {
        // Dropped before the event goes out, so a listener that calls `start` in response is not
        // undone afterwards.
        drop();
        platform::Log::info("ExtraAmmoPanelModel: ammoSupply");
        dispatchEvent(GamePlayUIEvent(GamePlayUIEvent::AMMO_SUPPLY));
        // `drop` has put the count back, so this announces the full delay of 5, not 0.
        announce();
        return;
    }
    --_secs;
    announce();
}

void ExtraAmmoPanelModel::announce() {
    MVCEvent update(MVCEvent::UPDATE, _secs);
    dispatchEvent(update);
}

} // namespace game
