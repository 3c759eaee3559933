// The start-up road, in-process and headless at 1280 x 720, from the App's start to the hub's
// state "Menu". The logo shows for a fixed 3 s of frame time (180 frames); headless frames run as
// fast as they can, so what the logo costs here is only its drawing. The counters split the run:
// to_menu_ms (everything), logo_ms (the 180 logo frames) and after_logo_ms (loading clip, sound
// library, boot, packaged assets, hub set-up and the start screen). after_logo_ms is split again
// into draw_ms (the frames' drawing on the software renderer) and work_ms (all the rest).
// peak_mb is the process's peak resident memory when the first run's start screen stands.
#include "Preloader.hpp"
#include "cfg/loaders/ConfigLoader.hpp"
#include "game/Game.hpp"
#include "game/GameMain.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/services/facebook/FacebookPost.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "keyboard/VirtualKeyBoard.hpp"
#include "platform/app/App.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/CoreReset.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/text/TextField.hpp"
#include "sound/SoundManager.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The process's peak resident set (VmHWM) in MB.
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void BM_StartupToMenu(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    const fs::path profile = fs::temp_directory_path() / ("brum-bench-startup-" + std::to_string(getpid()));
    platform::Log::setStderrEnabled(false);
    double total = 0, logo = 0, after = 0, draw = 0, peak = 0;
    for (auto _ : state) {
        game::resetGameProcess();
        fs::remove_all(profile);
        const auto options = platform::CommandLine::parse(std::vector<std::string>{
            "--headless", "--size", "1280x720", "--profile", profile.string(), "--assets", (build / "assets").string()});
        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        auto app = platform::App::make(options);
        if (!app->start()) {
            state.SkipWithError(app->startError().c_str());
            break;
        }
        // The app's own render hook, timed.
        double drawn = 0;
        auto& loop = app->frameLoop();
        loop.setRenderHook([&] {
            if (loop.renderingStopped() || !app->renderer()) return;
            const auto r0 = Clock::now();
            app->renderer()->renderFrame(*app->stage());
            drawn += std::chrono::duration<double, std::milli>(Clock::now() - r0).count();
        });
        auto screen = game::startBrumvale(app);
        Clock::time_point logoEnd{};
        double drawnInLogo = 0;
        while (!(game::Game::instance().state() && *game::Game::instance().state() == "Menu") && app->frameCount() < 900) {
            app->runFrame();
            if (logoEnd == Clock::time_point{} && screen->preloader) {
                logoEnd = Clock::now();
                drawnInLogo = drawn;
            }
        }
        const auto t1 = Clock::now();
        total += std::chrono::duration<double, std::milli>(t1 - t0).count();
        logo += std::chrono::duration<double, std::milli>(logoEnd - t0).count();
        after += std::chrono::duration<double, std::milli>(t1 - logoEnd).count();
        draw += drawn - drawnInLogo;
        if (peak == 0) peak = peakResidentMb();
        screen.reset();
        app.reset();
    }
    game::resetGameProcess();
    fs::remove_all(profile);
    platform::Log::setStderrEnabled(true);
    const double n = double(state.iterations());
    state.counters["to_menu_ms"] = total / n;
    state.counters["logo_ms"] = logo / n;
    state.counters["after_logo_ms"] = after / n;
    state.counters["draw_ms"] = draw / n;
    state.counters["work_ms"] = (after - draw) / n;
    state.counters["peak_mb"] = peak;
}
BENCHMARK(BM_StartupToMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
BENCHMARK_MAIN();
