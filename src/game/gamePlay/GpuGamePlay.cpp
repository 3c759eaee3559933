#include "game/gamePlay/GpuGamePlay.hpp"

#include "game/gamePlay/CustomFonts.hpp"
#include "game/gamePlay/GpuPool.hpp"
#include "game/gamePlay/core/Battlefield.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/ShotControl.hpp"
#include "game/gamePlay/effects/CoinJumpEffect.hpp"
#include "game/gamePlay/effects/ComboManager.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/background/BackgroundController.hpp"
#include "game/gamePlay/mvc/background/BackgroundModel.hpp"
#include "game/gamePlay/mvc/background/BackgroundView.hpp"
#include "game/gamePlay/mvc/bush/BushController.hpp"
#include "game/gamePlay/mvc/clouds/CloudsController.hpp"
#include "game/gamePlay/mvc/clouds/CloudsView.hpp"
#include "game/gamePlay/mvc/controller/rarEvav/RarEvavController.hpp"
#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/GameplayCollectionsModel.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/model/player/TankModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/model/rarEvav/RarEvavModel.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneController.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneModel.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneView.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/player/TankView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/HelpScreenView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NoAmmoScreenView.hpp"
#include "game/gamePlay/mvc/view/rarEvav/RarEvavView.hpp"
#include "game/gamePlay/utils/ExplosionFactory.hpp"
#include "platform/core/Log.hpp"

namespace game {

GpuGamePlay::GpuGamePlay()
    : gamePlayModel(std::make_shared<GamePlayModel>()),
      levelsModel(std::make_shared<LevelsModel>()),
      gamePlayElementsModel(std::make_shared<GamePlayElementsModel>()),
      fonts(std::make_shared<CustomFonts>()) {
    setName("GpuGamePlay");
}

GpuGamePlay::~GpuGamePlay() = default;

std::vector<std::weak_ptr<platform::DisplayObject>> GpuGamePlay::backdropLayers() const {
    return {parallaxLayers.begin(), parallaxLayers.end()};
}

bool GpuGamePlay::closeShellHelp() {
    if (!gamePlayView || !gamePlayView->helpScreen || gamePlayView->helpScreen->showing() < 0) return false;
    gamePlayView->helpScreen->close();
    return true;
}

std::string GpuGamePlay::attemptEndScreen() const {
    const auto* hud = gamePlayView ? gamePlayView->gamePlayUIView.get() : nullptr;
    if (!hud) return "";
    for (const auto* screen : {static_cast<const platform::DisplayObject*>(hud->victoryScreenView.get()),
                               static_cast<const platform::DisplayObject*>(hud->newXPLevelView.get()),
                               static_cast<const platform::DisplayObject*>(hud->noAmmoScreenView.get())})
        if (screen && screen->visible()) return screen->name();
    return "";
}

std::shared_ptr<PlayerModel> GpuGamePlay::makePlayer() {
    // Model, controller, view: the tank model hears "ammoTypeChange" before the controller.
    auto hud = gamePlayView ? gamePlayView->gamePlayUIView : nullptr;
    AmmoPanelModel* shells = hud ? hud->ammoPanelModel.get() : nullptr;
    PlayerModel::Tank tank;
    tank.model = std::make_shared<TankModel>();
    if (shells) tank.model->listenTo(*shells);
    tank.controller = TankController::make(tank.model, *gamePlayModel, *battlefield, *gamePlayController, hud, shells);
    tank.view = TankView::make(tank.model, tank.controller);
    tank.body = tank.view->body();
    tank.show = [view = std::weak_ptr<TankView>(tank.view)](const TankSpritesheetVO& sheet) {
        if (auto v = view.lock()) v->setSpritesheet(sheet);
    };
    return PlayerModel::make(*gamePlayModel, std::move(tank));
}

// The order of these steps is the order of every listener on the mission model.
void GpuGamePlay::init() {
    if (_initialized) return;
    _initialized = true;
    platform::Log::info("[GpuGamePlay] init");
    fonts->registerFonts();
    // 1. The free sprites.
    GpuPool::initialize(MAX_SPRITES, GROWTH_VALUE);
    // 2. The mission model exists since the root was made.
    // 3. The mission controller (the camera comes with it once it is built).
    gamePlayController = GamePlayController::make(gamePlayModel, parallaxLayers);
    // 4. The mission view, which makes the HUD and its panels, then its layers.
    gamePlayView = GamePlayView::make(gamePlayModel, gamePlayController, *gamePlayElementsModel, *levelsModel, *this);
    gameElementsContainer = gamePlayView->gameElementsContainer;
    trajectoryContainer = gamePlayView->trajectoryContainer;
    collectionsContainer = gamePlayView->collectionsContainer;
    // 5. to 7. The levels model, the element registry, the collections model.
    levelsModel->listenTo(*gamePlayModel);
    gamePlayElementsModel->listenTo(*gamePlayModel);
    gameplayCollectionsModel = std::make_shared<GameplayCollectionsModel>();
    battlefield.reset(new Battlefield{*gamePlayModel, *levelsModel, *gamePlayElementsModel, *this, gameElementsContainer,
                                      trajectoryContainer, collectionsContainer, explodeParticles});
    // 8. The backdrop (its state listener comes before the mission model's).
    backgroundModel = std::make_shared<BackgroundModel>();
    backgroundModel->listenTo(*gamePlayModel);
    backgroundController = BackgroundController::make(backgroundModel, *levelsModel, *gamePlayView);
    backgroundView = BackgroundView::make(backgroundModel, backgroundController, *gamePlayView, parallaxLayers);
    // 9. The clouds.
    cloudsModel = std::make_shared<CloudsModel>();
    cloudsModel->listenTo(*gamePlayModel);
    cloudsController = CloudsController::make(cloudsModel, *levelsModel);
    cloudsView = CloudsView::make(cloudsModel, cloudsController);
    // 10. The ground.
    foregroundModel = std::make_shared<ForegroundModel>();
    foregroundController = ForegroundController::make(foregroundModel);
    foregroundController->listenTo(*gamePlayModel);
    foregroundView = ForegroundView::make(foregroundModel, foregroundController);
    // 11. The bushes (the seventh parallax entry).
    bushModel = std::make_shared<BushModel>();
    bushController = BushController::make(bushModel);
    bushController->listenTo(*gamePlayModel);
    bushView = BushView::make(bushModel, bushController, parallaxLayers);
    // 12. The villain (he also hands the ground's points to the tank and starts its entry).
    rarEvavModel = std::make_shared<RarEvavModel>();
    rarEvavController = RarEvavController::make(rarEvavModel, *gamePlayModel, gamePlayView->rarEvavContainer);
    rarEvavView = RarEvavView::make(rarEvavModel, rarEvavController);
    foregroundController->rarEvavController = rarEvavController;
    // 13. The supply plane (it puts itself into its layer when it flies).
    planeModel = std::make_shared<AmmoPlaneModel>();
    planeController = AmmoPlaneController::make(planeModel, *gamePlayModel, *gamePlayView, *gamePlayController);
    planeView = AmmoPlaneView::make(planeModel, planeController);
    // 14. The named pools.
    initGpuPool();
    // 15. The scenery views go into their layers.
    gamePlayView->backgroundContainer->addChild(backgroundView);
    gamePlayView->cloudsContainer->addChild(cloudsView);
    gamePlayView->foregroundContainer->addChild(foregroundView);
    gamePlayView->bushContainer->addChild(bushView);
    // 16. The mission model's own set-up: hook-up, the tank, the world, the state listener; then the
    // combo banners on the mission view.
    gamePlayModel->init(
        gamePlayView->gamePlayUIView, *battlefield, [this] { return foregroundController->foregroundBMD; },
        [this] { return makePlayer(); });
    if (gamePlayView->gameContainer)
        ComboManager::instance().init(*gamePlayModel, *gamePlayView->gameContainer, gamePlayView->gamePlayUIView);
    ExplosionFactory::init(battlefield, gamePlayController->zoomer);
    shotControl = ShotControl::make(*battlefield);
    // 17. The coin jumps, once the pools are filled.
    if (collectionsContainer) CoinJumpEffect::init(*gamePlayModel, *collectionsContainer);
}

} // namespace game
