#pragma once

#include "platform/core/Subscription.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class AmmoPanelController;
class AmmoPanelModel;
class ExtraAmmoPanelModel;
class GamePlayElementsModel;
class GamePlayModel;
class WindPanelController;
class ZombiesPanelController;
class ZombiesPanelModel;

// The HUD root over the battle (on the menu layer during a mission). Its panels are made in the
// HUD's fixed order and register their mission listeners while they are made, so every HUD
// listener comes after the mission controller's and before the levels model's; the root's own
// "gameStart", "gameEnd" and "gameReset" come last. This HUD keeps the counts and rules the battle
// relies on and draws nothing yet.
class GamePlayUIView : public platform::Sprite {
public:
    static std::shared_ptr<GamePlayUIView> make(GamePlayModel& mission, GamePlayElementsModel& registry);

    std::shared_ptr<platform::Sprite> pauseButton;
    std::shared_ptr<platform::Sprite> playUICollection;
    std::shared_ptr<platform::Sprite> comboContainer;
    std::shared_ptr<platform::Sprite> ammoLeftContainer;
    std::shared_ptr<platform::Sprite> victoryScreenView;
    const bool UIOut = true;

    std::shared_ptr<ZombiesPanelModel> zombiesPanelModel;
    std::shared_ptr<ZombiesPanelController> zombiesPanelController;
    std::shared_ptr<WindPanelController> windPanelController;
    std::shared_ptr<ExtraAmmoPanelModel> extraAmmoModel;
    std::shared_ptr<AmmoPanelModel> ammoPanelModel;
    std::shared_ptr<AmmoPanelController> ammoPanelController;

private:
    GamePlayUIView() = default;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
