#include "game/GameMain.hpp"

#include "Preloader.hpp"
#include "game/Game.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/services/firebase/FirebaseService.hpp"
#include "game/mvc/services/immersive/ImmersiveMode.hpp"
#include "game/mvc/services/admob/AdmobConfig.hpp"
#include "platform/app/App.hpp"
#include "platform/display/Stage.hpp"
#include "cfg/loaders/ConfigLoader.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/flags/FlagsHolder.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/services/facebook/FacebookPost.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "keyboard/VirtualKeyBoard.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/CoreReset.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/text/TextField.hpp"
#include "sound/SoundManager.hpp"

#include <cstdint>
#include <cstdio>

namespace game {
namespace {

constexpr std::uint32_t STAGE_COLOR = 0x1E2A33;

} // namespace

std::shared_ptr<Preloader> startBrumvale(const std::shared_ptr<platform::App>& app,
                                         std::shared_ptr<FirebaseService> firebase,
                                         std::shared_ptr<ImmersiveMode> immersive) {
    GameVals::ASSET_ROOT = app->assetsDir();
    GameVals::applySettings(app->settings());
    AdmobConfig::applySettings(app->settings());
    app->stage()->setColor(STAGE_COLOR);
    Game::instance().setApplication(app);
    // The runtime makes the loading screen the stage's first child; everything starts from it.
    auto screen = Preloader::make(app, std::move(firebase), std::move(immersive));
    app->stage()->menuLayer()->addChildAt(screen, 0);
    return screen;
}

int runBrumvale(const platform::CommandLine& options) {
    auto app = platform::App::make(options);
    if (!app->start()) {
        std::fprintf(stderr, "%s\n", app->startError().c_str());
        return app->startStatus();
    }
    auto screen = startBrumvale(app);
    const int status = app->run();
    if (status != 0 && !screen->failure().empty()) std::fprintf(stderr, "brumvale: %s\n", screen->failure().c_str());
    return status;
}

void resetGameProcess() {
    platform::CoreReset::all();
    platform::FrameLoop::resetInstance();
    platform::AssetManager::resetInstance();
    platform::ClipLibrary::resetShared();
    platform::TextField::resetRegisteredFonts();
    platform::Mixer::resetShared();
    platform::HttpClient::resetShared();
    game::Game::resetInstance();
    game::ScreensManager::resetInstance();
    game::VirtualKeyBoard::resetInstance();
    game::PersistenceManager::reset();
    game::GameVals::reset();
    game::GameplayVals::reset();
    cfg::ConfigLoader::reset();
    game::Sounds::resetInstance();
    sound::resetSound();
    game::SoundsPlayer::reset();
    game::MusicPlayer::reset();
    game::FacebookPost::reset();
    game::UIMaker::reset();
    game::FlagsHolder::reset();
}

} // namespace game
