#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/WindPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/ZombiesPanelController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ExtraAmmoPanelModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ZombiesPanelModel.hpp"
#include "platform/core/Listen.hpp"

namespace game {

std::shared_ptr<GamePlayUIView> GamePlayUIView::make(GamePlayModel& mission, GamePlayElementsModel& registry) {
    std::shared_ptr<GamePlayUIView> hud(new GamePlayUIView());
    hud->setName("GamePlayUIView");
    auto sprite = [&hud](const char* name) {
        auto s = platform::Sprite::make();
        s->setName(name);
        hud->addChild(s);
        return s;
    };
    hud->playUICollection = sprite("playUICollection");
    hud->comboContainer = sprite("comboContainer");
    hud->ammoLeftContainer = sprite("ammoLeftContainer");
    hud->pauseButton = sprite("pauseButton");

    // The panels, in the HUD's order: score, enemies left, pause screen, out-of-ammunition screen,
    // victory screen, XP, wind, sidebar, supply countdown, shells, tutorial, backdrop name, new XP
    // level, collections. Those not listed here have no rule the battle needs yet.
    hud->zombiesPanelModel = ZombiesPanelModel::make(mission, registry);
    hud->zombiesPanelController = ZombiesPanelController::make(hud->zombiesPanelModel, mission);
    hud->victoryScreenView = sprite("victoryScreenView");
    hud->victoryScreenView->setVisible(false);
    hud->windPanelController = WindPanelController::make(mission);
    hud->extraAmmoModel = ExtraAmmoPanelModel::make(mission);
    hud->ammoPanelModel = AmmoPanelModel::make(mission);
    hud->ammoPanelController = AmmoPanelController::make(hud->ammoPanelModel, mission);

    std::weak_ptr<GamePlayUIView> weak = hud;
    for (const std::string& type : {GamePlayEvent::GAME_PLAY_START, GamePlayEvent::GAME_PLAY_END, GamePlayEvent::GAME_PLAY_RESET}) {
        hud->_subscriptions.push_back(platform::listen<GamePlayEvent>(
            mission, type, weak, [](GamePlayUIView& self, GamePlayEvent&) { self.ammoLeftContainer->removeChildren(); }));
    }
    return hud;
}

} // namespace game
