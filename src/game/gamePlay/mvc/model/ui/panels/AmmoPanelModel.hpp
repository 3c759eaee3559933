#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscription.hpp"
#include "vo/LevelVO.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class GamePlayModel;

// The shots left of each shell kind (0 piercing, 1 explosive, 2 nuke, 3 bouncer) in the running
// level. At every start and restart it counts the level's grant and its leftover-shell points, and
// announces the counts ("updateEvt" with the shared count list). The controller and the count of
// leftover shells change the list in place.
class AmmoPanelModel : public platform::EventDispatcher, public std::enable_shared_from_this<AmmoPanelModel> {
public:
    using Counts = std::shared_ptr<std::array<std::int32_t, 4>>;

    static std::shared_ptr<AmmoPanelModel> make(GamePlayModel& mission);

    double ammoPoints = 0;
    // Set when every kind is spent; cleared by the next count.
    bool outOfAmmo = false;

    const Counts& ammoArr() const { return _ammoArr; }
    // The position of the first grant of the level flagged as the supply kind; 0 when none is.
    int getSupplyAmmoNum() const;
    // One more shot of the supply kind; the mission resumes.
    void addBasicAmmo();
    // The weapon-change sound, then "ammoTypeChange" with the kind.
    void ammoChange(int kind);
    // Announces the mission event "noAmmo".
    void noAmmo();
    void announce();

private:
    explicit AmmoPanelModel(GamePlayModel& mission) : _mission(mission) {}
    void count(const vo::LevelVO* level);

    GamePlayModel& _mission;
    std::shared_ptr<const vo::LevelVO> _level;
    Counts _ammoArr = std::make_shared<std::array<std::int32_t, 4>>();
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
