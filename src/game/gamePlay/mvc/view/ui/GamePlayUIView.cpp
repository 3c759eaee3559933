/*
 * Builds the mission HUD out of model, controller and view triads, stacks their views in layers,
 * and relays calls from the tank and the mission model to the panels. The triads come first, then
 * the pause button and restart notice, then the layers, and last the HUD's own mission listeners,
 * because each stage uses what the earlier ones made. Questions about firing go to the shells'
 * controller, while mission calls mainly switch the pause button and empty containers. Panels can
 * be hidden as a group through one shared container, which leaves the sidebar and the pop-up layer
 * untouched.
 */
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/ExtraAmmoPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/ScorePanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/SidebarController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/TutorialPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/WindPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/ZombiesPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/NoAmmoScreenController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/NewXPLevelPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/PauseScreenController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/VictoryScreenController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ExtraAmmoPanelModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/LevelPanelModels.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ScoreModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/SidebarModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/TutorialPanelModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ZombiesPanelModel.hpp"
#include "game/gamePlay/mvc/model/ui/screens/NoAmmoScreenModel.hpp"
#include "game/gamePlay/mvc/view/ui/panels/AmmoPanelView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/ExtraAmmoPanelView.hpp"
#include "game/gamePlay/mvc/model/ui/screens/ScreenModels.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/gamePlay/mvc/view/ui/panels/LevelPanelViews.hpp"
#include "game/gamePlay/mvc/view/ui/PretutorialView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/ScorePanelViews.hpp"
#include "game/gamePlay/mvc/view/ui/panels/SidebarView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/TutorialPanelView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NoAmmoScreenView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NewXPLevelPanelView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/PauseScreenView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/VictoryScreenView.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/utils/PauseUtil.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Tweener.hpp"

#include <algorithm>

namespace game {

namespace {

// Makes an empty sprite that carries only a name. It serves as a plain layer, and also as the
// fallback when a clip can't be had, so that later code can position and show the member without
// testing it for null.
std::shared_ptr<platform::Sprite> standIn(const char* name) {
    auto s = platform::Sprite::make();
    s->setName(name);
    return s;
}

} // namespace

// The constructor is private, so the object is made with new rather than make_shared. Building is
// a separate step because it calls shared_from_this, which works only once a shared_ptr owns the
// object.
std::shared_ptr<GamePlayUIView> GamePlayUIView::make(GamePlayModel& mission, GamePlayElementsModel& registry,
                                                     LevelsModel& levels, std::weak_ptr<GamePlayController> battle) {
    std::shared_ptr<GamePlayUIView> hud(new GamePlayUIView());
    hud->setName("GamePlayUIView");
    hud->build(mission, registry, levels, std::move(battle));
    return hud;
}

// Fills in every component member, so it has to run once, before any other method. Several methods
// use pauseButton, the containers and the panel models without a null check and rely on this
// having finished.
void GamePlayUIView::build(GamePlayModel& mission, GamePlayElementsModel& registry, LevelsModel& levels,
                           std::weak_ptr<GamePlayController> battle) {
    // Handed to the components that call back into the HUD. They receive it while the HUD is still
    // half built, so the members assigned further down are still null at that moment.
    const auto self = std::static_pointer_cast<GamePlayUIView>(shared_from_this());
    // 1. The components, each as model, controller and view, in the HUD's order (see the class
    // comment: their mission listeners run in this order).
    scorePanelModel = makeScoreModel<ScorePanelModel>(mission);
    scorePanelController = makeController<ScorePanelController>(scorePanelModel);
    scorePanelView = makeView<ScorePanelView>(scorePanelModel, scorePanelController);

    zombiesPanelModel = ZombiesPanelModel::make(mission, registry);
    zombiesPanelController = makeController<ZombiesPanelController>(zombiesPanelModel, mission, battle);
    zombiesPanelView = makeView<ZombiesPanelView>(zombiesPanelModel, zombiesPanelController);

    pauseScreenModel = std::make_shared<PauseScreenModel>();
    pauseScreenController = makeController<PauseScreenController>(pauseScreenModel, mission);
    pauseScreenView = makeView<PauseScreenView>(pauseScreenModel, pauseScreenController);
    noAmmoScreenModel = std::make_shared<NoAmmoScreenModel>();
    noAmmoScreenController = makeController<NoAmmoScreenController>(noAmmoScreenModel, mission, levels, self);
    noAmmoScreenView = makeView<NoAmmoScreenView>(noAmmoScreenModel, noAmmoScreenController);
    victoryScreenModel = std::make_shared<VictoryScreenModel>();
    victoryScreenController = makeController<VictoryScreenController>(victoryScreenModel, mission, levels);
    victoryScreenView = makeView<VictoryScreenView>(victoryScreenModel, victoryScreenController);

    xpPanelModel = makeScoreModel<XPPanelModel>(mission);
    xpPanelController = makeController<XPPanelController>(xpPanelModel);
    xpPanelView = makeView<XPPanelView>(xpPanelModel, xpPanelController);

    windPanelModel = WindPanelModel::make(mission);
    windPanelController = makeController<WindPanelController>(windPanelModel);
    windPanelView = makeView<WindPanelView>(windPanelModel, windPanelController);

    sidebarModel = std::make_shared<SidebarModel>();
    sidebarController = makeController<SidebarController>(sidebarModel, mission, battle);
    sidebarView = makeView<SidebarView>(sidebarModel, sidebarController);

    extraAmmoModel = ExtraAmmoPanelModel::make(mission);
    extraAmmoController = makeController<ExtraAmmoPanelController>(extraAmmoModel, mission, self, battle);
    extraAmmoView = makeView<ExtraAmmoPanelView>(extraAmmoModel, extraAmmoController);

    // The shells' model gets a callback instead of the controller itself. It holds the battle
    // weakly, so the HUD doesn't keep the battle alive, and a load request that comes after the
    // battle is gone does nothing.
    ammoPanelModel = AmmoPanelModel::make(mission, levels, [battle] {
        if (auto controller = battle.lock()) controller->loadAmmo();
    });
    ammoPanelController = AmmoPanelController::make(ammoPanelModel, mission);
    ammoPanelView = makeView<AmmoPanelView>(ammoPanelModel, ammoPanelController);

    tutorialModel = std::make_shared<TutorialPanelModel>(levels);
    tutorialController = makeController<TutorialPanelController>(tutorialModel, self, battle);
    tutorialView = makeView<TutorialPanelView>(tutorialModel, tutorialController);

    backgroundNameModel = BackgroundNamePanelModel::make(mission);
    backgroundNameController = makeController<BackgroundNamePanelController>(backgroundNameModel, levels);
    backgroundNameView = makeView<BackgroundNamePanelView>(backgroundNameModel, backgroundNameController);

    newXPLevelPanelModel = std::make_shared<NewXPLevelPanelModel>();
    newXPLevelPanelController = makeController<NewXPLevelPanelController>(newXPLevelPanelModel, mission);
    newXPLevelView = makeView<NewXPLevelPanelView>(newXPLevelPanelModel, newXPLevelPanelController, mission);

    collectionPanelView = CollectionPanelView::make();
    // The pre-tutorial view gets no place in the layers below. It keeps the HUD weakly and adds
    // itself on top when it is enabled.
    pretutorial = PretutorialView::make(self);

    // 2, 3. The pause button and the restart notice.
    preparePauseButton();
    prepareRestartingPanel();

    // 4. The layers.
    comboContainer = standIn("comboContainer");
    playUICollection = standIn("playUICollection");
    disableContainer = standIn("disableContainer");
    ammoLeftContainer = standIn("ammoLeftContainer");
    addChild(comboContainer);
    addChild(disableContainer);
    // Views added later lie above earlier ones, so the pause, out-of-ammunition and victory
    // screens cover the panels and the pause button. The list needs its explicit element type
    // because the views are of different classes and meet only in DisplayObject. The pause button
    // and the restart notice must exist by now.
    for (const std::shared_ptr<platform::DisplayObject>& child :
         std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             scorePanelView, zombiesPanelView, ammoPanelView, pauseButton, restartingPanel, xpPanelView, windPanelView,
             pauseScreenView, noAmmoScreenView, victoryScreenView, extraAmmoView, backgroundNameView, newXPLevelView})
        disableContainer->addChild(child);
    addChild(sidebarView);
    addChild(ammoLeftContainer);
    addChild(collectionPanelView);
    // Runs after the views are in disableContainer, since it measures the score and the shells in
    // that container's coordinates.
    placeEnemiesPanel();

    // 5. The HUD's own mission listeners, after every component's.
    std::weak_ptr<GamePlayUIView> weak = std::static_pointer_cast<GamePlayUIView>(shared_from_this());
    // Shared by the start and the end of a mission, so no pop-up left in this layer carries over
    // from one run into the next. The reset listener does the same after starting the notice.
    auto emptyPopUps = [](GamePlayUIView& self, GamePlayEvent&) { self.ammoLeftContainer->removeChildren(); };
    _subscriptions.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_START, weak, emptyPopUps));
    _subscriptions.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_END, weak, emptyPopUps));
    _subscriptions.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_RESET, weak,
                                                             [](GamePlayUIView& self, GamePlayEvent&) {
        self.showRestartNotice();
        self.ammoLeftContainer->removeChildren();
    }));
}

// Without a shells' controller the answer is no, so the tank can't fire before the panel that
// counts the shots exists.
bool GamePlayUIView::shotPermission() { return ammoPanelController && ammoPanelController->shotPermission(); }

void GamePlayUIView::onFire() {
    if (ammoPanelController) ammoPanelController->onFire();
}

// The turn waits for `done`, so each path has to pass it on. With a controller the shells' panel
// takes it over along with the help screen; without one it runs at once, and must then not be
// empty, because calling an empty std::function throws.
void GamePlayUIView::beforeTurn(std::function<void()> done) {
    if (ammoPanelController) ammoPanelController->displayBulletHelpScreen(std::move(done));
    else done();
}

void GamePlayUIView::aimingStarts() {
    if (ammoPanelController) ammoPanelController->setLoad(false);
}

void GamePlayUIView::entryDone() {
    if (pauseButton) pauseButton->setVisible(true);
}

// Hides the pause button for the tank's entry; entryDone brings it back.
void GamePlayUIView::missionStarts() { pauseButton->setVisible(false); }

// A restart shows the pause button itself instead of leaving that to entryDone, and clears
// whatever the last attempt left in the combo layer.
void GamePlayUIView::missionRestarts() {
    playUICollection->removeChildren();
    playUICollection->setVisible(true);
    comboContainer->removeChildren();
    pauseButton->setVisible(true);
}

// Called when the level's contents are in place: the enemies' model is refreshed first, then the
// shells' controller is told that the level has started.
void GamePlayUIView::levelBuilt() {
    zombiesPanelModel->refresh();
    ammoPanelController->onLevelStarted();
}

// Unlike a restart, this leaves the combo layer and the pause button as they are.
void GamePlayUIView::missionEnds() {
    playUICollection->removeChildren();
    playUICollection->setVisible(true);
}

// Fits the enemies' panel between the score's right edge and the shells' left edge, with a gap of
// 4 on both sides. Say the score ends at 110 and the shells begin at 300: the panel may span 114
// to 296, which is 182 wide. At 200 wide and scale 1 it shrinks to 0.91 and lands at 114; at 100
// wide and x 250 it keeps its size and moves to 196.
void GamePlayUIView::placeEnemiesPanel() {
    const auto& body = zombiesPanelView ? zombiesPanelView->body : nullptr;
    if (!body || !scorePanelView || !ammoPanelView) return;
    constexpr double GAP = 4;
    const auto score = scorePanelView->getBounds(disableContainer.get());
    const auto shells = ammoPanelView->getBounds(disableContainer.get());
    const double left = score.x + score.width + GAP, right = shells.x - GAP;
    // With no room at all the panel stays where it is, as the division below would otherwise give
    // a zero or negative scale.
    if (right <= left) return;
    // Multiplies the current scale by the ratio, so it also works for a clip that is already
    // scaled.
    if (body->width() > right - left) body->setScale(float(body->scaleX() * (right - left) / body->width()));
    // Uses the width after shrinking. The outer max lets the score's edge win if rounding leaves
    // the panel a little too wide.
    body->setX(float(std::max(left, std::min(double(body->x()), right - body->width()))));
}

// Hidden at the end, because the button is to appear only when entryDone or a restart shows it.
void GamePlayUIView::preparePauseButton() {
    auto clip = hud::clip("PauseButton");
    if (clip) {
        UIMaker::makeThreeStateButtonOfMC(clip, [](platform::Event&) { PauseUtil::pauseGame(); });
        pauseButton = clip;
    } else {
        pauseButton = standIn("pauseButton");
    }
    pauseButton->setName("pauseButton");
    pauseButton->setScale(float(GameplayVals::PLAY_SCREEN_SCALE));
    pauseButton->setX(5);
    // Read after the scale is set, so the height is the one on screen: a button 40 high gets y
    // 100.
    pauseButton->setY(float(80 + pauseButton->height() / 2));
    pauseButton->setVisible(false);
}

// Centres the notice on the device, which needs its scaled size, so the scale comes first. It
// never takes touches, because showRestartNotice leaves it visible at alpha 0 once it has faded.
void GamePlayUIView::prepareRestartingPanel() {
    auto clip = hud::clip("RestartingPanel");
    restartingPanel = clip ? std::static_pointer_cast<platform::Sprite>(clip) : standIn("restartingPanel");
    restartingPanel->setName("restartingPanel");
    restartingPanel->setScale(float(GameplayVals::PLAY_SCREEN_SCALE));
    restartingPanel->setX(float((GameplayVals::DEVICE_WIDTH - restartingPanel->width()) / 2));
    restartingPanel->setY(float((GameplayVals::DEVICE_HEIGHT - restartingPanel->height()) / 2));
    restartingPanel->setVisible(false);
    restartingPanel->setTouchable(false);
}

void GamePlayUIView::showRestartNotice() {
    auto& tweens = platform::Tweener::instance();
    // A second restart can come while the notice is still fading. Without this the old fade would
    // work against the new one on the same alpha.
    tweens.killTweensOf(restartingPanel);
    restartingPanel->setVisible(true);
    restartingPanel->setAlpha(0);
    tweens.to(restartingPanel, 0.2, {{"alpha", 1}});
    // Both tweens are started together, and the delay sets them apart: alpha reaches 1 at 0.2 s,
    // holds until 0.4 s and is back at 0 by 1.2 s.
    tweens.to(restartingPanel, 0.8, {{"alpha", 0}}, platform::TweenOptions().delay(0.4));
}

// Makes the container transparent instead of invisible, so each child keeps its own visible flag
// and comes back as it was. Touches are turned off separately, as alpha alone isn't relied on to
// stop them. The container isn't counted: one enable undoes any number of disables.
void GamePlayUIView::disable() {
    disableContainer->setTouchable(false);
    disableContainer->setAlpha(0);
    if (ammoPanelView) ammoPanelView->onDisable();
}

void GamePlayUIView::enable() {
    disableContainer->setAlpha(1);
    disableContainer->setTouchable(true);
    if (ammoPanelView) ammoPanelView->onEnable();
}

} // namespace game
