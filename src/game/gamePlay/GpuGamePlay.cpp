#include "game/gamePlay/GpuGamePlay.hpp"

#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/ShotControl.hpp"
#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "platform/core/Log.hpp"

namespace game {

namespace {
GpuGamePlay* g_current = nullptr;
}

GpuGamePlay::GpuGamePlay()
    : gamePlayModel(std::make_shared<GamePlayModel>(*this)),
      levelsModel(std::make_shared<LevelsModel>()),
      gamePlayElementsModel(std::make_shared<GamePlayElementsModel>()),
      foregroundController(std::make_shared<ForegroundController>()),
      gameElementsContainer(platform::Sprite::make()),
      trajectoryContainer(platform::Sprite::make()),
      collectionsContainer(platform::Sprite::make()) {
    setName("GpuGamePlay");
    // Listener order on the mission model: ground, levels model, element registry, then the world.
    foregroundController->listenTo(*gamePlayModel);
    levelsModel->listenTo(*gamePlayModel);
    gamePlayElementsModel->listenTo(*gamePlayModel);
    addChild(trajectoryContainer);
    addChild(gameElementsContainer);
    addChild(collectionsContainer);
}

GpuGamePlay::~GpuGamePlay() {
    if (g_current == this) g_current = nullptr;
}

GpuGamePlay* GpuGamePlay::current() { return g_current; }

void GpuGamePlay::init() {
    if (_initialized) return;
    _initialized = true;
    g_current = this;
    platform::Log::info("[GpuGamePlay] init");
    gamePlayModel->init();
    shotControl = ShotControl::make(*this);
}

} // namespace game
