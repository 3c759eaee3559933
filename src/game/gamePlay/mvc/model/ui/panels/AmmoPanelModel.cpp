#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/core/Listen.hpp"

namespace game {

std::shared_ptr<AmmoPanelModel> AmmoPanelModel::make(GamePlayModel& mission) {
    std::shared_ptr<AmmoPanelModel> model(new AmmoPanelModel(mission));
    for (const std::string& type : {GamePlayEvent::GAME_PLAY_START, GamePlayEvent::GAME_PLAY_RESET}) {
        model->_subscriptions.push_back(platform::listen<GamePlayEvent>(
            mission, type, std::weak_ptr<AmmoPanelModel>(model), [](AmmoPanelModel& self, GamePlayEvent& e) {
                if (const auto* level = e.valueAs<GamePlayModel::Level>()) self._level = *level;
                self.count(self._level.get());
            }));
    }
    return model;
}

void AmmoPanelModel::count(const vo::LevelVO* level) {
    ammoPoints = 0;
    outOfAmmo = false;
    _ammoArr->fill(0);
    if (level) {
        for (const vo::AmmoVO& ammo : level->ammo) {
            if (ammo.id >= 0 && ammo.id < 4) (*_ammoArr)[std::size_t(ammo.id)] = ammo.shots;
            ammoPoints += ScoreData::LEFT_AMMO_POINTS * ammo.shots;
        }
    }
    announce();
}

void AmmoPanelModel::announce() {
    MVCEvent update(MVCEvent::UPDATE, _ammoArr);
    dispatchEvent(update);
}

int AmmoPanelModel::getSupplyAmmoNum() const {
    const vo::LevelVO* level = _level.get();
    if (!level) return 0;
    for (std::size_t i = 0; i < level->ammo.size(); ++i)
        if (level->ammo[i].supply == 1) return int(i);
    return 0;
}

void AmmoPanelModel::addBasicAmmo() {
    const int kind = getSupplyAmmoNum();
    if (kind >= 0 && kind < 4) ++(*_ammoArr)[std::size_t(kind)];
    outOfAmmo = false;
    announce();
    _mission.resumeGamePlay();
    if (auto* root = GpuGamePlay::current(); root && root->gamePlayController) root->gamePlayController->loadAmmo();
}

void AmmoPanelModel::ammoChange(int kind) {
    SoundsPlayer::playChangeWeapon();
    SoundsPlayer::cutAtomAlarm();
    if (kind == 2) SoundsPlayer::playAtomAlarm();
    GamePlayUIEvent event(GamePlayUIEvent::AMMO_CHANGE, std::int32_t(kind));
    dispatchEvent(event);
}

void AmmoPanelModel::noAmmo() { _mission.dispatchEvent(GamePlayEvent(GamePlayEvent::NO_AMMO)); }

} // namespace game
