#pragma once

#include "game/mvc/data/persistence/MuteSwitch.hpp"
#include "platform/core/CallHandle.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscription.hpp"
#include "vo/LevelVO.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class EditorClip;
class Stage;
} // namespace platform

namespace cfg {
class AssetsLoader;
}

namespace game {

class FirebaseService;
class GamePlayUIView;
class GpuGamePlay;
class GpuRenderer;
class Preloader;

// The application hub: the battle renderer and its root, the HUD root, the host stage, the global
// state ("Menu", "GamePlay" or none; every write announces GameEvent "gameStateChanged"), the mute
// setting, the app's foreground changes, the busy indicator, and the second half of start-up (wait
// for the renderer, load the packaged assets, parse the data, build the battle, show the start
// screen).
class Game final : public platform::EventDispatcher, public MuteSwitch, public std::enable_shared_from_this<Game> {
public:
    // The renderer poll's period and how long it waits for a renderer that never runs.
    static constexpr double RENDERER_POLL_MS = 100;
    static constexpr double RENDERER_TIMEOUT_MS = 10000;
    // The loading bar's full width, in the loading clip's own coordinates.
    static constexpr float BAR_WIDTH = 180;

    // The hub, made at the first call.
    static Game& instance();
    static std::shared_ptr<Game> shared();
    // Drops the hub (tests boot the game many times in one process).
    static void resetInstance();

    std::shared_ptr<GpuRenderer> gpuInstance;
    std::shared_ptr<GpuGamePlay> gpuGamePlay;
    // The HUD, from the end of the battle root's build (still unset while the HUD is being made).
    std::shared_ptr<GamePlayUIView> gamePlayUI;
    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<platform::EditorClip> loader;

    // Second half of start-up; called once by BrumvaleGame after the boot order.
    void init(std::shared_ptr<platform::Stage> hostStage);

    const std::optional<std::string>& state() const { return _state; }
    void setState(std::optional<std::string> value);

    // Makes the level at `level` of the level list the current one, then sets the state "GamePlay".
    // An index outside the list is refused with a log line.
    void startGamePlay(int level = 0);

    void mute(bool muted) override;

    // The analytics of the loading screen; null before it exists or after it is gone.
    std::shared_ptr<FirebaseService> analytics() const;

    // A level to play as soon as the start screen shows (the command line's --level); its numbers
    // go into the level progress as the level map would put them. A locked level plays too.
    std::string startLevel;

    void displayLoader();
    void hideLoader(double wait = 2);

    // The application object whose "activate" and "deactivate" the hub follows once the data has
    // loaded (the App; held weakly).
    void setApplication(std::weak_ptr<platform::EventDispatcher> application) { _application = std::move(application); }

    // What start-up does when it cannot go on (the loading screen shows the message and, headless,
    // ends the run with a failure status). Without one the message is only logged.
    void setFatalHandler(std::function<void(const std::string&)> handler) { _fatal = std::move(handler); }

    const std::vector<vo::LevelVO>& levels() const { return _levels; }
    bool dataLoaded() const { return _dataLoaded; }
    int rendererPolls() const { return _polls; }

    // Steps of start-up, public for the tests that drive them one by one.
    void loadGpuAssets();
    void assetsLoaded();
    void dataLoadedInit();
    void handleActivate();
    void handleDeactivate();

private:
    friend class GameAccess;
    Game();
    void fatal(const std::string& message);
    void showStartScreen();
    // Hands the built battle's parts to those outside it that use them: the pause switch its
    // mission, the social posts its level list.
    void handOutBattle();

    std::optional<std::string> _state;
    std::vector<vo::LevelVO> _levels;
    std::weak_ptr<Preloader> _loadingScreen;
    std::shared_ptr<cfg::AssetsLoader> _assetsLoader;
    platform::CallHandle _pollCall;
    platform::CallHandle _hideCall;
    int _polls = 0;
    bool _dataLoaded = false;
    bool _initCalled = false;
    std::weak_ptr<platform::EventDispatcher> _application;
    std::vector<platform::Subscription> _appSubscriptions;
    std::function<void(const std::string&)> _fatal;
};

} // namespace game
