#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"

#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/text/TextField.hpp"

#include <string>

namespace game {

std::shared_ptr<AmmoPanelController> AmmoPanelController::make(const std::shared_ptr<AmmoPanelModel>& model,
                                                               GamePlayModel& mission) {
    std::shared_ptr<AmmoPanelController> controller(new AmmoPanelController(model, mission));
    std::weak_ptr<AmmoPanelController> weak = controller;
    auto& subs = controller->_subscriptions;
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::FIRE, weak,
                                                   [](AmmoPanelController& self, GamePlayEvent&) { self.onShot(); }));
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::BULLET_DESTROYED, weak,
                                                   [](AmmoPanelController& self, GamePlayEvent&) { self.setLoad(false); }));
    subs.push_back(platform::listen<MVCEvent>(*model, MVCEvent::UPDATE, weak, [](AmmoPanelController& self, MVCEvent& e) {
        if (const auto* counts = e.valueAs<AmmoPanelModel::Counts>()) self.onUpdate(*counts);
    }));
    return controller;
}

AmmoPanelController::AmmoPanelController(std::shared_ptr<AmmoPanelModel> model, GamePlayModel& mission)
    : dataArr(model->ammoArr()), _model(std::move(model)), _mission(mission) {
    for (auto& item : ammoItemsArr) item.TXT = platform::TextField::make(40, 24, "0");
}

void AmmoPanelController::refreshTexts() {
    for (std::size_t kind = 0; kind < 4; ++kind) ammoItemsArr[kind].TXT->setText(std::to_string((*dataArr)[kind]));
}

void AmmoPanelController::onUpdate(const AmmoPanelModel::Counts& counts) {
    _index = -1;
    dataArr = counts;
    refreshTexts();
    for (int kind = 0; kind < 4; ++kind) {
        if ((*dataArr)[std::size_t(kind)] > 0) {
            choose(kind);
            break;
        }
    }
}

void AmmoPanelController::choose(int kind) {
    _index = kind;
    _model->ammoChange(kind);
}

void AmmoPanelController::selectAmmo(int kind) {
    if (kind < 0 || kind > 3 || (*dataArr)[std::size_t(kind)] <= 0 || kind == _index) return;
    choose(kind);
}

bool AmmoPanelController::shotPermission() const { return _index >= 0 && (*dataArr)[std::size_t(_index)] > 0; }

void AmmoPanelController::onFire() {
    _firstShot = true;
    setLoad(true);
}

void AmmoPanelController::setLoad(bool show) {
    if (_index < 0) return;
    bool anyLeft = false;
    for (auto n : *dataArr) anyLeft = anyLeft || n > 0;
    ammoItemsArr[std::size_t(_index)].loadingShown = show && _firstShot && anyLeft;
}

void AmmoPanelController::onLevelStarted() {
    _firstShot = false;
    if (_index >= 0) ammoItemsArr[std::size_t(_index)].loadingShown = false;
    for (auto& item : ammoItemsArr) {
        item.available = item.TXT->text() != "0";
        item.crossed = false;
    }
}

void AmmoPanelController::onShot() {
    if (_index < 0) return;
    auto& left = (*dataArr)[std::size_t(_index)];
    if (left > 0) --left;
    refreshTexts();
    if (left > 0) return;
    ammoItemsArr[std::size_t(_index)].crossed = true;
    bool anyLeft = false;
    for (auto n : *dataArr) anyLeft = anyLeft || n > 0;
    if (!anyLeft) {
        _model->outOfAmmo = true;
        _model->noAmmo();
        return;
    }
    // The shell just fired is built with the kind it was fired as; the choice moves on a moment
    // later, within the attempt.
    const platform::CallGroup group = _mission.gameWorld() ? _mission.gameWorld()->levelCallGroup() : 0;
    std::weak_ptr<AmmoPanelController> weak = weak_from_this();
    const int from = _index;
    platform::Tweener::instance().delayedCall(
        0.05,
        [weak, from] {
            auto self = weak.lock();
            if (!self || self->_index != from) return;
            for (int step = 1; step <= 4; ++step) {
                const int kind = (from + step) % 4;
                if ((*self->dataArr)[std::size_t(kind)] > 0) {
                    self->choose(kind);
                    return;
                }
            }
        },
        platform::CallOptions(weak, group));
}

void AmmoPanelController::displayBulletHelpScreen(std::function<void()> done) {
    if (done) done();
}

} // namespace game
