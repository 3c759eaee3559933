#pragma once

#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"
#include "platform/core/Subscription.hpp"
#include "vo/LevelVO.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class GamePlayModel;
class LevelsModel;

// The shots left of each shell kind (0 piercing, 1 explosive, 2 nuke, 3 bouncer) in the running
// level. At every start and restart it counts the level's grant and its leftover-shell points, and
// announces the counts ("updateEvt" with the shared count list itself, never a copy). The
// controller and the count of leftover shells change the list in place.
//
// A grant is placed by its position in the level's list (position = kind). A list shorter than four
// leaves the missing kinds at 0; entries past the fourth are left out, with a warning naming the
// level.
class AmmoPanelModel final : public AbstractModel, public std::enable_shared_from_this<AmmoPanelModel> {
public:
    using Counts = std::shared_ptr<std::array<std::int32_t, 4>>;

    // `loadTank` loads the tank's next turn after a supply shot.
    static std::shared_ptr<AmmoPanelModel> make(GamePlayModel& mission, LevelsModel& levels, std::function<void()> loadTank);

    // LEFT_AMMO_POINTS x the shots granted (of the four kinds kept).
    double ammoPoints = 0;
    // Set when every kind is spent; cleared by the next count and by a supply shot.
    bool outOfAmmo = false;

    const Counts& ammoArr() const { return _ammoArr; }
    // The position of the first grant of the running level flagged as the supply kind; 0 when none is.
    int getSupplyAmmoNum() const;
    // The supply drop's shot: one more of the supply kind, the counts announced, the mission resumed
    // and the next turn loaded.
    void addBasicAmmo();
    // The weapon-change sound (and the nuke alarm), then "ammoTypeChange" with the kind.
    void ammoChange(int kind);
    // Announces the mission event "noAmmo"; nothing else.
    void noAmmo();
    // Announces the counts as they stand.
    void announce();
    // "counts a b c d" as the debug lines write it.
    static std::string countsText(const std::array<std::int32_t, 4>& counts);

private:
    AmmoPanelModel(GamePlayModel& mission, LevelsModel& levels, std::function<void()> loadTank)
        : _mission(mission), _levels(levels), _loadTank(std::move(loadTank)) {}
    void count(const vo::LevelVO* level);

    GamePlayModel& _mission;
    LevelsModel& _levels;
    std::function<void()> _loadTank;
    std::shared_ptr<const vo::LevelVO> _level;
    Counts _ammoArr = std::make_shared<std::array<std::int32_t, 4>>();
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
