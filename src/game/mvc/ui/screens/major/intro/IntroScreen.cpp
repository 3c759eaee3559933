#include "game/mvc/ui/screens/major/intro/IntroScreen.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Log.hpp"

namespace game {

std::shared_ptr<IntroScreen> IntroScreen::make(std::weak_ptr<platform::DisplayObjectContainer> parent) {
    std::shared_ptr<IntroScreen> screen(new IntroScreen(std::move(parent)));
    screen->setName("IntroScreen");
    screen->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    screen->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
    platform::Log::info("IntroScreen constructed");
    return screen;
}

void IntroScreen::loadVideo() {
    platform::Log::info("IntroScreen loadVideo");
    // The film's showing clears the new-player flag, so a new player's Play leads to the
    // faction selection once the intro has been seen.
    if (auto levels = PersistenceManager::persistentLevels()) levels->new_user = false;
    startFirstLevel();
}

void IntroScreen::startFirstLevel() {
    platform::Log::info("IntroScreen startFirstLevel");
    platform::FrameLoop::instance().setFrameRate(60);
    LevelsDataProvider::setCurFactionNum(1);
    LevelsDataProvider::setCurLevelNum(1);
    LevelsDataProvider::setCurMissionNum(1);
    _loaded = false;
    Game& hub = Game::instance();
    const LevelsModel* model = hub.gpuGamePlay ? hub.gpuGamePlay->levelsModel.get() : nullptr;
    const auto index = model ? LevelsDataProvider::retrieveIndexOfLevel(1, 1, 1, model->levels()) : std::nullopt;
    if (!index) {
        platform::Log::warn("IntroScreen: the level list has no F1M1L1; nothing starts");
        return;
    }
    hub.startGamePlay(*index);
}

void IntroScreen::endVideo() { platform::Log::info("IntroScreen endVideo"); }

void IntroScreen::onOutroFinished() {
    MajorScreen::onOutroFinished();
    endVideo();
}

} // namespace game
