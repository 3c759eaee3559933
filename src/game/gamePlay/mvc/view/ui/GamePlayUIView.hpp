#pragma once

#include "game/gamePlay/mvc/controller/core/TankHud.hpp"
#include "game/gamePlay/mvc/model/core/MissionHud.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <vector>

namespace game {

class AmmoPanelController;
class AmmoPanelModel;
class AmmoPanelView;
class BackgroundNamePanelController;
class BackgroundNamePanelModel;
class BackgroundNamePanelView;
class CollectionPanelView;
class ExtraAmmoPanelController;
class ExtraAmmoPanelModel;
class ExtraAmmoPanelView;
class GamePlayController;
class GamePlayElementsModel;
class NewXPLevelPanelController;
class NewXPLevelPanelModel;
class PauseScreenController;
class PauseScreenModel;
class VictoryScreenController;
class VictoryScreenModel;
class GamePlayModel;
class LevelsModel;
class NoAmmoScreenController;
class NoAmmoScreenModel;
class NoAmmoScreenView;
class PretutorialView;
class ScorePanelController;
class ScorePanelModel;
class ScorePanelView;
class SidebarController;
class SidebarModel;
class SidebarView;
class TutorialPanelController;
class TutorialPanelModel;
class TutorialPanelView;
class WindPanelController;
class WindPanelModel;
class WindPanelView;
class XPPanelController;
class XPPanelModel;
class XPPanelView;
class ZombiesPanelController;
class ZombiesPanelModel;
class ZombiesPanelView;

// The HUD of a mission: one for the run, on the menu layer above the battle while a mission runs.
//
// Its components are made in a fixed order - score, enemies left, pause screen, out-of-ammunition
// screen, victory screen, XP, wind, sidebar, supply countdown, shells, tutorial, mission name, new
// XP level, collection panel - each as model, controller, view, and they register their mission
// listeners while they are made. So on every mission event the HUD's listeners run in that order,
// after the mission controller's and before the levels model's and every later battle part's; the
// HUD's own "gameStart", "gameEnd" and "gameReset" come last. (The levels model relies on this: at
// "gameStart" the shells' model has already counted the leftover-shell points.)
//
// Layers, bottom to top: `comboContainer`; `disableContainer` (score, enemies, shells, pause button,
// restart notice, XP, wind, pause screen, out-of-ammunition screen, victory screen, supply
// countdown, mission name, new XP level); the sidebar; `ammoLeftContainer`; the collection panel.
// `disable` and `enable` switch `disableContainer` off (transparent, no touches) and on.
class GamePlayUIView final : public platform::Sprite, public TankHud, public MissionHud {
public:
    // `levels` and `battle` (the mission controller: camera, joystick) are what its panels use of
    // the battle besides the mission model.
    static std::shared_ptr<GamePlayUIView> make(GamePlayModel& mission, GamePlayElementsModel& registry,
                                                LevelsModel& levels, std::weak_ptr<GamePlayController> battle);

    std::shared_ptr<ScorePanelModel> scorePanelModel;
    std::shared_ptr<ScorePanelView> scorePanelView;
    std::shared_ptr<ZombiesPanelModel> zombiesPanelModel;
    std::shared_ptr<AmmoPanelModel> ammoPanelModel;
    std::shared_ptr<AmmoPanelView> ammoPanelView;
    std::shared_ptr<AmmoPanelController> ammoPanelController;
    std::shared_ptr<platform::Sprite> pauseScreenView;
    std::shared_ptr<NoAmmoScreenView> noAmmoScreenView;
    std::shared_ptr<platform::Sprite> victoryScreenView;
    std::shared_ptr<XPPanelModel> xpPanelModel;
    std::shared_ptr<WindPanelController> windPanelController;
    std::shared_ptr<ExtraAmmoPanelModel> extraAmmoModel;
    std::shared_ptr<BackgroundNamePanelController> backgroundNameController;
    std::shared_ptr<BackgroundNamePanelView> backgroundNameView;

    // The tank fires on a joystick tap only while this is true; the HUD never changes it.
    const bool UIOut = true;

    std::shared_ptr<platform::Sprite> comboContainer;
    // Never on screen and always empty; the mission empties and shows it at a restart and an exit.
    std::shared_ptr<platform::Sprite> playUICollection;
    std::shared_ptr<platform::Sprite> pauseButton;
    std::shared_ptr<platform::Sprite> restartingPanel;
    std::shared_ptr<platform::Sprite> disableContainer;
    std::shared_ptr<platform::Sprite> ammoLeftContainer;

    void disable();
    void enable();

    // What the tank asks of the HUD (the shells' panel answers for the shots).
    bool tapFires() const override { return UIOut; }
    bool shotPermission() override;
    void onFire() override;
    void beforeTurn(std::function<void()> done) override;
    void aimingStarts() override;
    void entryDone() override;

    // What the mission model asks of the HUD.
    std::shared_ptr<platform::DisplayObject> hudObject() override { return shared_from_this(); }
    void missionStarts() override;
    void missionRestarts() override;
    void levelBuilt() override;
    void missionEnds() override;

    // The triads whose parts only the HUD and the tests reach.
    std::shared_ptr<ScorePanelController> scorePanelController;
    std::shared_ptr<ZombiesPanelController> zombiesPanelController;
    std::shared_ptr<ZombiesPanelView> zombiesPanelView;
    std::shared_ptr<XPPanelController> xpPanelController;
    std::shared_ptr<XPPanelView> xpPanelView;
    std::shared_ptr<WindPanelModel> windPanelModel;
    std::shared_ptr<WindPanelView> windPanelView;
    std::shared_ptr<SidebarView> sidebarView;
    std::shared_ptr<ExtraAmmoPanelController> extraAmmoController;
    std::shared_ptr<ExtraAmmoPanelView> extraAmmoView;
    std::shared_ptr<BackgroundNamePanelModel> backgroundNameModel;
    std::shared_ptr<platform::Sprite> newXPLevelView;
    std::shared_ptr<CollectionPanelView> collectionPanelView;
    std::shared_ptr<NoAmmoScreenModel> noAmmoScreenModel;
    std::shared_ptr<NoAmmoScreenController> noAmmoScreenController;
    std::shared_ptr<SidebarModel> sidebarModel;
    std::shared_ptr<SidebarController> sidebarController;
    std::shared_ptr<TutorialPanelModel> tutorialModel;
    std::shared_ptr<TutorialPanelController> tutorialController;
    std::shared_ptr<TutorialPanelView> tutorialView;
    // Put on top of the HUD only while it is open.
    std::shared_ptr<PretutorialView> pretutorial;

    // The mission screens' triads.
    std::shared_ptr<PauseScreenModel> pauseScreenModel;
    std::shared_ptr<PauseScreenController> pauseScreenController;
    std::shared_ptr<VictoryScreenModel> victoryScreenModel;
    std::shared_ptr<VictoryScreenController> victoryScreenController;
    std::shared_ptr<NewXPLevelPanelModel> newXPLevelPanelModel;
    std::shared_ptr<NewXPLevelPanelController> newXPLevelPanelController;

private:
    GamePlayUIView() = default;
    void build(GamePlayModel& mission, GamePlayElementsModel& registry, LevelsModel& levels,
               std::weak_ptr<GamePlayController> battle);
    // The enemies-left panel keeps its place a quarter across unless that reaches the shells: then
    // it moves left, and where the room between the score and the shells is too narrow it shrinks.
    void placeEnemiesPanel();
    void preparePauseButton();
    void prepareRestartingPanel();
    void showRestartNotice();

    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
