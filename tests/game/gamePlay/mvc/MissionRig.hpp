#pragma once

// A level of the whole game booted headless in this process, with the packaged art, and the ways a
// player acts on it: taps on named objects through the stage, keys, and frames run one by one.
#include "StartupRig.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/HelpScreenView.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/VictoryScreenController.hpp"
#include "platform/app/Keyboard.hpp"

#include <algorithm>
#include <fstream>

namespace mission_rig {

// The settings of a profile whose analytics run (locally: each event is a log line).
inline const std::string ANALYTICS_ON = R"({"analytics": {"projectId": "p", "appId": "a", "apiKey": "k"}})";

// A level started from the command line on a fresh (or given) profile, with the packaged art.
struct Mission {
    static StartupRig::Options options(const std::string& script, const std::filesystem::path& profile, const std::string& level,
                                       const std::string& settingsJson, const std::string& size) {
        StartupRig::Options o;
        o.settingsJson = settingsJson;
        o.size = size;
        o.level = level;
        o.script = script;
        o.profileFrom = profile;
        return o;
    }
    StartupRig rig;
    Mission(const std::string& name, const std::string& script = "", const std::filesystem::path& profile = {},
            const std::string& level = "F1M1L1", const std::string& settingsJson = "", const std::string& size = "1280x720")
        : rig("screens-" + name, options(script, profile, level, settingsJson, size)) {}
    game::GpuGamePlay& battle() { return *game::Game::instance().gpuGamePlay; }
    game::GamePlayModel& mission() { return *battle().gamePlayModel; }
    game::GamePlayUIView& hud() { return *game::Game::instance().gamePlayUI; }
    game::VictoryScreenController& victory() { return *hud().victoryScreenController; }
    bool logged(const std::string& line) const { return rig.lineIndex(line) >= 0; }
    bool loggedStart(const std::string& start) const {
        for (const auto& line : rig.log.lines())
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }
    // Runs at most `limit` more frames until `done` holds.
    bool until(const std::function<bool()>& done, std::int64_t limit = 900) { return rig.runUntil(done, frame() + limit); }
    bool waitFor(const std::string& line, std::int64_t limit = 1800) {
        return until([&] { return logged(line); }, limit);
    }
    std::int64_t frame() const { return rig.app->frameCount(); }
    void frames(int n) { rig.runTo(frame() + n); }
    // A tap on the visible object PATH names, as the input script makes one.
    void tap(const std::string& path) {
        static int tapId = 1000;
        platform::InputEvent down;
        down.kind = platform::InputEvent::Kind::TapNameDown;
        down.path = path;
        down.origin = "test";
        down.tapId = ++tapId;
        rig.app->handleInput(down);
        frames(1);
        platform::InputEvent up;
        up.kind = platform::InputEvent::Kind::TapNameUp;
        up.tapId = tapId;
        rig.app->handleInput(up);
        frames(1);
    }
    void key(const char* name, std::uint32_t code) {
        rig.app->handleInput(platform::InputEvent::key(platform::InputEvent::Kind::KeyDown, code, name));
        rig.app->handleInput(platform::InputEvent::key(platform::InputEvent::Kind::KeyUp, code, name));
        frames(1);
    }
    void back() { key("Back", platform::Keyboard::BACK); }
    bool inMission() const { return game::Game::instance().state() == std::optional<std::string>("GamePlay"); }
    // Waits for the mission and for the tank's first turn.
    bool waitForTurn() {
        if (!until([&] { return inMission(); })) return false;
        auto turnsSoFar = [&] {
            const auto lines = rig.log.lines();
            return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("[TankController] turn", 0) == 0; });
        };
        const auto turns = turnsSoFar();
        return until([&] {
            closeHelp();
            return turnsSoFar() > turns;
        });
    }
    // A fresh profile's first shell of a kind comes with its help picture; a touch closes it.
    void closeHelp() {
        auto& help = *battle().gamePlayView->helpScreen;
        if (help.waitingForTouch()) tap("help_screen" + std::to_string(help.showing()));
    }
};

// A profile whose stored statistics are the given level and XP.
inline std::filesystem::path profileAt(const std::string& name, int level, int xp) {
    const auto dir = std::filesystem::temp_directory_path() / ("brum-profile-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "playerObject.json") << R"({"playerObject": {"gameStats": {"zombieCount": 0, "playerLevel": )" << level
                                             << R"(, "playerXP": )" << xp << R"(, "totalScore": 0, "saveVersion": 1}}})";
    return dir;
}

} // namespace mission_rig
