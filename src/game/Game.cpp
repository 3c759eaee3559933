/*
 * Carries start-up from a waiting renderer to the start screen, then switches the game's state,
 * sound and rendering. init() begins the renderer poll in loadGpuAssets(); the asset loader's
 * callback leads to assetsLoaded(), and that to dataLoadedInit(). A step that cannot go on calls
 * fatal() and returns, which ends the chain. The callbacks hold the hub weakly, so a pending one
 * does nothing once the hub is gone. The level list filled on the way is what later level starts
 * rely on.
 */
#include "game/Game.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"

#include "Preloader.hpp"
#include "cfg/boot/BootManager.hpp"
#include "cfg/loaders/AssetsLoader.hpp"
#include "cfg/loaders/CoreAssetsLoader.hpp"
#include "game/GpuRenderer.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/mvc/ui/WarningInfoPanel.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/events/GameEvent.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/services/facebook/FacebookPost.hpp"
#include "game/mvc/utils/PauseUtil.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "game/mvc/ui/screens/manager/systems/MenuNavigationSystem.hpp"
#include "game/mvc/ui/screens/manager/systems/ScreenSystem.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sound/Mixer.hpp"
#include "vo/ElementVO.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace game {

using platform::Log;

namespace {
// A function-local static is built at its first use, so the hub does not depend on the order in
// which static objects are set up.
std::shared_ptr<Game>& slot() {
    static std::shared_ptr<Game> s;
    return s;
}

// The cast matters because std::tolower is undefined for negative char values.
std::string lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

Game::Game() = default;

Game& Game::instance() { return *shared(); }

// The mute switch is handed over each time a hub is made, so after resetInstance() the next call
// replaces the old hub there with the new one.
std::shared_ptr<Game> Game::shared() {
    if (!slot()) {
        slot() = std::shared_ptr<Game>(new Game());
        PersistenceManager::setMuteSwitch(slot());
    }
    return slot();
}

// Someone else may still hold the hub, in which case it outlives the slot. The two delayed calls
// are therefore cancelled first, or they could still run on a hub that has been dropped.
void Game::resetInstance() {
    if (slot()) {
        slot()->_pollCall.cancel();
        slot()->_hideCall.cancel();
    }
    slot().reset();
}

namespace {
const platform::ResetRegistry::Entry registered("Game", platform::ResetRegistry::GAME, [] {
    Game::resetInstance();
});
} // namespace

// Works once per hub: a second call returns at once, even when it brings another stage.
void Game::init(std::shared_ptr<platform::Stage> hostStage) {
    if (_initCalled) return;
    _initCalled = true;
    Log::info("Game init called");
    stage = std::move(hostStage);
    if (gpuInstance) gpuInstance->start();
    // startBrumvale() puts the loading screen at index 0 of the menu layer. It is held weakly, and
    // any other object there leaves the pointer empty, so each later step locks it and copes with
    // null.
    if (stage && stage->menuLayer()->numChildren() > 0)
        _loadingScreen = std::dynamic_pointer_cast<Preloader>(stage->menuLayer()->getChildAt(0));
    loadGpuAssets();
    // The busy indicator is only prepared here and kept stopped; displayLoader() puts it on the
    // stage. It may be null, which displayLoader() and hideLoader() check.
    loader = platform::ClipLibrary::shared()->create("IngameLoader");
    if (loader) {
        loader->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
        loader->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
        loader->setPosition(loader->width() / 2, loader->height() / 2);
        loader->stop();
    }
}

void Game::loadGpuAssets() {
    if (gpuInstance && gpuInstance->isStarted()) {
        // Drops a poll that is still waiting, so that a direct call to this step does not lead to
        // a second load.
        _pollCall.cancel();
        gpuGamePlay = std::dynamic_pointer_cast<GpuGamePlay>(gpuInstance->root());
        ScreensManager::instance().setBattle(gpuGamePlay);
        Log::info("[Game] renderer running (" + gpuInstance->driverInfo() + ") at " + Preloader::clockText());
        auto screen = _loadingScreen.lock();
        // The hub owns the asset loader, so a shared pointer kept in the loader's callbacks would
        // form a cycle and hold both alive.
        std::weak_ptr<Game> weak = shared_from_this();
        _assetsLoader = std::make_shared<cfg::AssetsLoader>(
            screen ? screen->preloader : nullptr,
            cfg::AssetsLoader::pictureScale(GameplayVals::DEVICE_SCALE_X, GameplayVals::DEVICE_SCALE_Y),
            [weak] {
                if (auto self = weak.lock()) self->assetsLoaded();
            },
            [weak](const std::string& message) {
                if (auto self = weak.lock()) self->fatal(message);
            });
        return;
    }
    // A renderer that never runs would leave the loading clip up for ever: give up after a while.
    if (++_polls * RENDERER_POLL_MS > RENDERER_TIMEOUT_MS) {
        // The call from init() counts as the first poll. With a period of 100 and a limit of
        // 10000, polls 1 to 100 wait again and the 101st gives up, as 10100 exceeds the limit. A
        // missing renderer ends here too, since it counts as not started.
        fatal("[Game] the renderer did not start within " + std::to_string(int(RENDERER_TIMEOUT_MS / 1000)) +
              " s; the game cannot go on");
        return;
    }
    std::weak_ptr<Game> weak = shared_from_this();
    // The timeout fires once, so each unsuccessful poll arranges the next one itself.
    _pollCall = platform::RuntimeClock::instance().setTimeout(
        [weak] {
            if (auto self = weak.lock()) self->loadGpuAssets();
        },
        RENDERER_POLL_MS, platform::CallOptions(weak));
}

void Game::assetsLoaded() {
    Log::info("Game assetsLoaded");
    // The names of all documents that failed are gathered into one message, and start-up stops
    // before the level data is read.
    const std::vector<std::string> missing = cfg::CoreAssetsLoader::loadXMLAssets();
    if (!missing.empty()) {
        std::string names;
        for (const std::string& n : missing) names += (names.empty() ? "" : ", ") + n + ".xml";
        fatal("The packaged data is incomplete: missing or unreadable " + names);
        return;
    }
    bool noLevels = false;
    _levels = cfg::CoreAssetsLoader::loadXMLGameData(&noLevels);
    if (noLevels) {
        fatal("The packaged data is incomplete: missing or unreadable data.xml");
        return;
    }
    Log::info("[Game] " + std::to_string(_levels.size()) + " levels");
    cfg::BootManager::parts();
    FacebookPost::parse();
    auto screen = _loadingScreen.lock();
    // Only the loading clip goes away. The loading screen itself stays and becomes the parent of
    // the screens container, which is why later steps still look it up.
    if (screen) {
        if (screen->preloader) screen->preloader->removeFromParent();
        screen->preloader.reset();
        screen->addChild(ScreensManager::instance().container());
    }
    dataLoadedInit();
}

void Game::dataLoadedInit() {
    Log::info("dataLoadedInit");
    if (gpuGamePlay) {
        // init() comes first because the lines below dereference gamePlayModel and levelsModel,
        // which must exist by then. Without a battle root this whole block is skipped and the rest
        // of the step still runs.
        gpuGamePlay->init();
        Sounds::getInstance().startup(*gpuGamePlay->gamePlayModel);
        gpuGamePlay->levelsModel->levelsData(_levels);
        if (auto screen = _loadingScreen.lock()) gpuGamePlay->levelsModel->analytics = screen->firebaseService();
        handOutBattle();
    }
    setState(std::nullopt);
    const std::string driver = gpuInstance ? gpuInstance->driverInfo() : std::string();
    // The driver text is compared in lower case and matched anywhere, so "Software Rasterizer"
    // counts. In that case the start screen waits for the warning panel's callback instead of
    // showing right away.
    if (lower(driver).find("software") != std::string::npos) {
        Log::info("[Game] software renderer: " + driver);
        std::weak_ptr<Game> weak = shared_from_this();
        auto panel = WarningInfoPanel::make([weak] {
            if (auto self = weak.lock()) self->showStartScreen();
        });
        if (auto screen = _loadingScreen.lock()) screen->addChild(panel);
    } else {
        showStartScreen();
    }
    auto application = _application.lock();
    if (!application) {
        Log::info("[Game #232] no application object to follow activate and deactivate");
    } else {
        std::weak_ptr<Game> weak = shared_from_this();
        _appSubscriptions.push_back(application->addEventListener("deactivate", [weak](platform::Event&) {
            if (auto self = weak.lock()) self->handleDeactivate();
        }));
        _appSubscriptions.push_back(application->addEventListener("activate", [weak](platform::Event&) {
            if (auto self = weak.lock()) self->handleActivate();
        }));
    }
    // Set last, so dataLoaded() stays false during the steps above. It can turn true while the
    // warning panel is still waiting to be answered.
    _dataLoaded = true;
}

void Game::handOutBattle() {
    std::weak_ptr<GamePlayModel> mission = gpuGamePlay->gamePlayModel;
    // The three closures hold the mission weakly, so the pause switch does not keep a finished
    // battle alive. Once the mission is gone, the first reports that no game is running and the
    // other two do nothing.
    PauseUtil::attach({[mission] {
                           auto model = mission.lock();
                           return model && model->gameplayStarted;
                       },
                       [mission] {
                           if (auto model = mission.lock()) model->pauseGamePlay();
                       },
                       [mission] {
                           if (auto model = mission.lock()) model->resumeGamePlay();
                       }});
    FacebookPost::levelsModel = gpuGamePlay->levelsModel;
}

void Game::showStartScreen() {
    ScreenSystem* screen = ScreensManager::instance().screen();
    if (screen) screen->gotoCoverAtPost();
    if (startLevel.empty() || !screen) return;
    // The faction is the single digit at index 1, the mission the single digit at index 3, and the
    // level everything from index 5, so only the level can have several digits: "f1m2l13" gives 1,
    // 2 and 13. The text must already have this shape.
    const int f = startLevel[1] - '0', m = startLevel[3] - '0', l = std::stoi(startLevel.substr(5));
    // Looked up before anything is set, so an unknown level leaves the level progress untouched.
    if (!LevelsDataProvider::retrieveIndexOfLevel(f, m, l, _levels)) {
        fatal("The level " + startLevel + " asked for with --level is not in the level document");
        return;
    }
    LevelsDataProvider::setCurFactionNum(f);
    LevelsDataProvider::setCurMissionNum(m);
    LevelsDataProvider::setCurLevelNum(l);
    screen->gotoGameplay();
}

// Dispatches even when the value is unchanged. Listeners run after the state is stored, so state()
// already gives them the new value. With no state the payload is an empty std::any, which holds no
// string to read.
void Game::setState(std::optional<std::string> value) {
    _state = std::move(value);
    Log::info("[Game] state " + (_state ? "\"" + *_state + "\"" : std::string("none")) + " at " + Preloader::clockText());
    std::any payload;
    if (_state) payload = *_state;
    GameEvent event(GameEvent::GAME_STATE_CHANGED, payload);
    dispatchEvent(event);
}

std::shared_ptr<FirebaseService> Game::analytics() const {
    auto screen = _loadingScreen.lock();
    return screen ? screen->firebaseService() : nullptr;
}

void Game::startGamePlay(int level) {
    // Without a battle the count is 0, so every index is refused and the model is not touched.
    LevelsModel* model = gpuGamePlay ? gpuGamePlay->levelsModel.get() : nullptr;
    const int count = model ? int(model->levels().size()) : 0;
    if (!model || level < 0 || level >= count) {
        Log::warn("[Game] startGamePlay refused: level index " + std::to_string(level) + " is outside the level list (" +
                  std::to_string(count) + " levels)");
        return;
    }
    // Set before the state changes at the end, so whoever listens for "GamePlay" already finds the
    // right level.
    model->setCurrentLevel(level);
    Log::info("[Game] startGamePlay " + model->levels()[std::size_t(level)].levelName + " (index " + std::to_string(level) + ")");
    // Every battle's big pictures decode on the workers while the level is built, largest first
    // (its sky goes first of all, asked for by the backdrop); those of its first shot and blast by
    // the time it is fired. Of the bunker's materials only those it is built of.
    auto& assets = platform::AssetManager::instance();
    std::vector<std::string> first = {"Hud", "CCBattleCryOrange", "Bunker"};
    // Indexed by the element's material number, so the order must follow those numbers and there
    // must be a name for each value from 0 to TITAN. The loop below skips zombies and values
    // outside that range.
    static const char* const MATERIAL_ATLASES[] = {"BunkerWood", "BunkerConcrete", "BunkerSteel", "BunkerTitan"};
    for (const auto& element : model->levels()[std::size_t(level)].gameElements) {
        if (element.isZombie() || element.material < 0 || element.material > vo::ElementVO::TITAN) continue;
        const std::string atlas = MATERIAL_ATLASES[element.material];
        // Many pieces share a material; each atlas is asked for once, at the place of its first
        // use.
        if (std::find(first.begin(), first.end(), atlas) == first.end()) first.push_back(atlas);
    }
    assets.decodeAhead(first, true);
    assets.decodeAhead({"Explosions", "TankFire", "Effects"});
    setState(MenuNavigationSystem::GAME_PLAY);
}

// The saving signal goes out first, then the volume changes, so listeners of the mute event find
// the new volume in force.
void Game::mute(bool muted) {
    PersistenceManager::muteBtnSaveCfgSignal().dispatch(muted);
    platform::Mixer::shared()->setMasterVolume(muted ? 0 : 1);
    GameEvent event(GameEvent::MUTE, muted);
    dispatchEvent(event);
}

// Silences the mixer without sending the mute signal or event, so the player's own setting stays
// as it was for handleActivate() to read back.
void Game::handleDeactivate() {
    platform::Mixer::shared()->setMasterVolume(0);
    if (gpuInstance) gpuInstance->stop(true);
}

void Game::handleActivate() {
    bool muted = false;
    if (auto config = StorageServiceProvider::getConfig()) {
        auto it = config->find("mute");
        // A missing configuration, a missing key or a value that is not a boolean all count as not
        // muted. The type is checked before the value is taken.
        muted = it != config->end() && it->is_boolean() && it->get<bool>();
    }
    Log::info(std::string("handleActivate config.mute ") + (muted ? "true" : "false"));
    platform::Mixer::shared()->setMasterVolume(muted ? 0 : 1);
    if (gpuInstance) gpuInstance->start();
}

void Game::displayLoader() {
    if (!loader || !stage) return;
    stage->menuLayer()->addChild(loader);
    loader->play();
}

// A negative wait counts as 0. When the call runs, the clip may be off the stage already, so its
// parent is checked first; it is stopped either way.
void Game::hideLoader(double wait) {
    std::weak_ptr<Game> weak = shared_from_this();
    _hideCall = platform::Juggler::main().delayCall(
        [weak] {
            auto self = weak.lock();
            if (!self || !self->loader) return;
            if (self->loader->parent()) self->loader->removeFromParent();
            self->loader->stop();
        },
        std::max(0.0, wait), platform::CallOptions(weak));
}

// This returns to its caller, so each start-up step has to return right after it. With a handler
// set, nothing is logged here.
void Game::fatal(const std::string& message) {
    if (_fatal) _fatal(message);
    else Log::error(message);
}

} // namespace game
