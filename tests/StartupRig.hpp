#pragma once

#include "cfg/loaders/ConfigLoader.hpp"
#include "game/Game.hpp"
#include "game/GameMain.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/events/GameEvent.hpp"
#include "game/mvc/services/facebook/FacebookPost.hpp"
#include "game/mvc/services/firebase/LocalFirebase.hpp"
#include "game/mvc/services/immersive/ImmersiveMode.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "keyboard/VirtualKeyBoard.hpp"
#include "Preloader.hpp"
#include "platform/app/App.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/CoreReset.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/text/TextField.hpp"
#include "sound/SoundManager.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using game::resetGameProcess;

// The whole game booted headless in this process on a fresh profile: frames are run one by one and
// the hub's announced states are recorded.
struct StartupRig {
    struct Options {
        std::string settingsJson;             // settings.json of the profile, when given
        std::string assetsDir = BRUM_ASSETS_OUT;
        std::string script;                   // an input script, when given
        std::string size = "1280x720";
        std::filesystem::path profileFrom;    // a saved profile to start from, when given
        std::shared_ptr<game::FirebaseService> firebase;  // in place of the local one from the settings
        std::shared_ptr<game::ImmersiveMode> immersive;   // in place of this machine's (none)
        std::string level;                    // --level, when given
        // The renderer draws every frame as the game does; otherwise a frame is drawn only when the
        // test reads its pixels or writes it out (what the test sees is the same either way).
        bool drawEveryFrame = false;
    };

    std::filesystem::path dir;
    std::shared_ptr<platform::App> app;
    std::shared_ptr<game::Preloader> screen;
    platform::Log::Capture log;
    std::vector<std::optional<std::string>> states;
    platform::Subscription stateListener;

    explicit StartupRig(const std::string& name) : StartupRig(name, Options{}) {}
    StartupRig(const std::string& name, const Options& options) {
        resetGameProcess();
        dir = std::filesystem::temp_directory_path() / ("brum-" + name + "-" + std::to_string(getpid()));
        // The rig's folder is wiped first, so a saved profile kept inside it would be lost unseen.
        if (!options.profileFrom.empty()) {
            const auto from = std::filesystem::weakly_canonical(options.profileFrom).string() + "/";
            const auto own = std::filesystem::weakly_canonical(dir).string() + "/";
            EXPECT_NE(from.rfind(own, 0), 0u) << "the saved profile " << from << " lies in the rig's own folder";
        }
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (!options.profileFrom.empty()) std::filesystem::copy(options.profileFrom, dir / "profile");
        std::filesystem::create_directories(dir / "profile");
        if (!options.settingsJson.empty()) std::ofstream(dir / "profile" / "settings.json") << options.settingsJson;
        std::vector<std::string> args = {"--headless", "--size", options.size, "--profile", (dir / "profile").string(),
                                         "--assets", options.assetsDir};
        if (!options.level.empty()) {
            args.push_back("--level");
            args.push_back(options.level);
        }
        if (!options.script.empty()) {
            std::ofstream(dir / "input.txt") << options.script;
            args.push_back("--script");
            args.push_back((dir / "input.txt").string());
        }
        const auto line = platform::CommandLine::parse(args);
        EXPECT_TRUE(line.ok()) << line.error();
        app = platform::App::make(line);
        EXPECT_TRUE(app->start()) << app->startError();
        if (app->renderer()) app->renderer()->setDrawOnDemand(!options.drawEveryFrame);
        stateListener = game::Game::instance().addEventListener(game::GameEvent::GAME_STATE_CHANGED, [this](platform::Event& e) {
            const auto* text = e.dataAs<std::string>();
            states.push_back(text ? std::optional<std::string>(*text) : std::nullopt);
        });
        screen = game::startBrumvale(app, options.firebase, options.immersive);
    }
    ~StartupRig() {
        stateListener.reset();
        screen.reset();
        app.reset();
        resetGameProcess();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Runs frames until `done` holds or `limit` frames have run in all; answers whether it held.
    bool runUntil(const std::function<bool()>& done, std::int64_t limit = 900) {
        while (!done()) {
            if (app->frameCount() >= limit || !app->runFrame()) return done();
        }
        return true;
    }
    void runTo(std::int64_t frame) {
        while (app->frameCount() < frame && app->runFrame()) {}
    }
    bool inMenu() const {
        const auto& s = game::Game::instance().state();
        return s && *s == "Menu";
    }
    // Position of the first log line, at or after `from`, that is exactly `text` (-1 when none).
    int lineIndex(const std::string& text, int from = 0) const {
        const auto lines = log.lines();
        for (int i = from; i < int(lines.size()); ++i)
            if (lines[std::size_t(i)] == text) return i;
        return -1;
    }
};

// An assets folder made of links to the packaged folders, leaving some out.
inline std::filesystem::path partialAssets(const std::filesystem::path& where, const std::vector<std::string>& keep) {
    std::filesystem::create_directories(where);
    for (const std::string& name : keep)
        std::filesystem::create_directory_symlink(std::filesystem::path(BRUM_ASSETS_OUT) / name, where / name);
    return where;
}
