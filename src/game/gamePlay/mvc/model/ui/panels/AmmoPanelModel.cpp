/*
 * Keeps the shell counts of the running level in one array that is shared with listeners. A
 * mission start or restart refills it from the level's grant through `count`, and a supply drop
 * adds one shot through `addBasicAmmo`; both end in `announce`. Kind changes go out as this
 * model's own event, while running dry is reported on the mission model.
 */
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"

namespace game {

std::shared_ptr<AmmoPanelModel> AmmoPanelModel::make(GamePlayModel& mission, LevelsModel& levels,
                                                     std::function<void()> loadTank) {
    std::shared_ptr<AmmoPanelModel> model(new AmmoPanelModel(mission, levels, std::move(loadTank)));
    for (const std::string& type : {GamePlayEvent::GAME_PLAY_START, GamePlayEvent::GAME_PLAY_RESET}) {
        model->_subscriptions.push_back(platform::listen<GamePlayEvent>(
            mission, type, std::weak_ptr<AmmoPanelModel>(model), [](AmmoPanelModel& self, GamePlayEvent& e) {
                // An event without a level keeps the one from the last start, so a restart can
                // count the same grant again.
                if (const auto* level = e.valueAs<GamePlayModel::Level>()) self._level = *level;
                self.count(self._level.get());
            }));
    }
    return model;
}

std::string AmmoPanelModel::countsText(const std::array<std::int32_t, 4>& counts) {
    std::string text = "counts";
    for (auto n : counts) text += " " + std::to_string(n);
    return text;
}

void AmmoPanelModel::count(const vo::LevelVO* level) {
    ammoPoints = 0;
    outOfAmmo = false;
    // The array is refilled in place, never replaced, because listeners hold the same pointer.
    // Clearing it first leaves 0 for kinds the level does not list, and for all four when there is
    // no level.
    _ammoArr->fill(0);
    if (level) {
        for (std::size_t i = 0; i < level->ammo.size(); ++i) {
            if (i >= _ammoArr->size()) {
                platform::Log::warn("AmmoPanelModel: level " + level->levelName + " grants " +
                                    std::to_string(level->ammo.size()) + " shell kinds; the entries after the fourth are left out");
                break;
            }
            // The parser numbers every grant by its position; the position is the kind.
            const std::int32_t shots = std::max<std::int32_t>(0, level->ammo[i].shots);
            (*_ammoArr)[i] = shots;
            // Built from the clamped shots, so a negative grant takes no points away: grants of 3,
            // -2 and 1 are worth 4 times LEFT_AMMO_POINTS.
            ammoPoints += ScoreData::LEFT_AMMO_POINTS * shots;
        }
    }
    platform::Log::info("AmmoPanelModel: " + countsText(*_ammoArr) + ", ammoPoints " + std::to_string(std::int64_t(ammoPoints)));
    announce();
}

void AmmoPanelModel::announce() { onUpdate(_ammoArr); }

// The current level of the level list is asked first, and the level of the last mission event only
// when the list has none. The result stays within 0 to 3, which lets `addBasicAmmo` use it as an
// index unchecked.
int AmmoPanelModel::getSupplyAmmoNum() const {
    const vo::LevelVO* level = _levels.currentLevelVO();
    if (!level) level = _level.get();
    if (!level) return 0;
    for (std::size_t i = 0; i < level->ammo.size() && i < 4; ++i)
        if (level->ammo[i].supply == 1) return int(i);
    return 0;
}

// The order matters: the shot is added, `outOfAmmo` cleared and the counts announced before the
// mission resumes and the tank loads, so both find the new shot in place.
void AmmoPanelModel::addBasicAmmo() {
    const int kind = getSupplyAmmoNum();
    ++(*_ammoArr)[std::size_t(kind)];
    outOfAmmo = false;
    platform::Log::info("AmmoPanelModel: supply shot for kind " + std::to_string(kind) + ", " + countsText(*_ammoArr));
    announce();
    _mission.resumeGamePlay();
    if (_loadTank) _loadTank();
}

void AmmoPanelModel::ammoChange(int kind) {
    SoundsPlayer::playChangeWeapon();
    // Sent as a 32-bit integer, the type under which the tank model reads it back.
    GamePlayUIEvent event(GamePlayUIEvent::AMMO_CHANGE, std::int32_t(kind));
    dispatchEvent(event);
}

void AmmoPanelModel::noAmmo() { _mission.dispatchEvent(GamePlayEvent(GamePlayEvent::NO_AMMO)); }

} // namespace game
