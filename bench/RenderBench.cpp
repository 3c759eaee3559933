// Frames drawn by the headless (software) renderer, as every headless run, screenshot test and
// player without a GPU driver draws them:
//  - the real start screen, reached through the whole start-up, at 1280x720 and 2560x1440: a frame
//    drawn again because something in the tree changed (BM_StartScreenDrawn) and a frame in which nothing
//    changed (BM_StartScreenUnchanged); the battle layer's sky is drawn behind the menu;
//  - a battle of the densest shipped level with the whole field in view at 1280x720 and 2560x1440
//    (sky, ground picture and the battle's own tree), its world advancing every frame.
// Goals: a start screen frame drawn in at most 5 ms at 1280x720 and 20 ms at 2560x1440 (the
// latter is also the full menu frame), a battle frame in at most 12 ms.
#include "../tools/battle_sim/BattleSim.hpp"

#include "game/Game.hpp"
#include "game/GameMain.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "Preloader.hpp"
#include "platform/app/App.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Boots the game headless at the size and runs it to the start screen ("Menu").
struct StartScreen {
    std::shared_ptr<platform::App> app;
    std::shared_ptr<game::Preloader> screen;
    fs::path profile;

    bool open(int w, int h, std::string* error) {
        const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
        profile = fs::temp_directory_path() / ("brum-bench-render-" + std::to_string(getpid()));
        fs::remove_all(profile);
        platform::Log::setStderrEnabled(false);
        game::resetGameProcess();
        const auto options = platform::CommandLine::parse(std::vector<std::string>{
            "--headless", "--size", std::to_string(w) + "x" + std::to_string(h), "--profile", profile.string(),
            "--assets", (build / "assets").string()});
        app = platform::App::make(options);
        if (!app->start()) {
            *error = app->startError();
            return false;
        }
        screen = game::startBrumvale(app);
        while (!(game::Game::instance().state() && *game::Game::instance().state() == "Menu") && app->frameCount() < 900)
            app->runFrame();
        // Let the start screen's own entrance settle.
        for (int i = 0; i < 120; ++i) app->runFrame();
        if (app->frameCount() >= 1000) {
            *error = "the start screen did not come";
            return false;
        }
        return true;
    }
    ~StartScreen() {
        screen.reset();
        app.reset();
        game::resetGameProcess();
        fs::remove_all(profile);
        platform::Log::setStderrEnabled(true);
    }
};

enum class StartScreenChange { Nothing, Tree, Everything };

// Opens the start screen at the benchmark's size; false (the benchmark skipped) when it does not come.
bool openAtSize(StartScreen& s, benchmark::State& state) {
    std::string error;
    if (s.open(int(state.range(0)), int(state.range(1)), &error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

void startScreenFrames(benchmark::State& state, StartScreenChange change) {
    StartScreen s;
    if (!openAtSize(s, state)) return;
    platform::Renderer& renderer = *s.app->renderer();
    platform::Stage& stage = *s.app->stage();
    double drawCalls = 0;
    for (auto _ : state) {
        if (change == StartScreenChange::Tree) stage.menuLayer()->contentChanged();
        if (change == StartScreenChange::Everything) renderer.invalidate();
        renderer.renderFrame(stage);
        drawCalls += renderer.drawCallsLastFrame();
    }
    state.counters["draw_calls"] = drawCalls / double(state.iterations());
}

void BM_StartScreenDrawn(benchmark::State& state) { startScreenFrames(state, StartScreenChange::Tree); }
BENCHMARK(BM_StartScreenDrawn)->Args({1280, 720})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

void BM_StartScreenUnchanged(benchmark::State& state) { startScreenFrames(state, StartScreenChange::Nothing); }
BENCHMARK(BM_StartScreenUnchanged)->Args({1280, 720})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

// Every pixel of the start screen drawn again (as after a lost device or a resize).
void BM_StartScreenWhole(benchmark::State& state) { startScreenFrames(state, StartScreenChange::Everything); }
BENCHMARK(BM_StartScreenWhole)->Args({1280, 720})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

// The start screen as the game runs it: each iteration is a whole frame of the game (its clocks,
// the backdrop's pan, the buttons' bob, then the drawing). draw_ms is the drawing alone and
// redrawn_share the part of the screen drawn again.
void BM_StartScreenRunning(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    StartScreen s;
    if (!openAtSize(s, state)) return;
    platform::Renderer& renderer = *s.app->renderer();
    platform::FrameLoop& loop = s.app->frameLoop();
    double drawMs = 0, redrawn = 0;
    // The frame's drawing, timed on its own.
    loop.setRenderHook([&] {
        const auto t0 = Clock::now();
        renderer.renderFrame(*s.app->stage());
        drawMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        const SDL_Rect r = renderer.redrawnLastFrame();
        redrawn += double(r.w) * r.h / (double(w) * h);
    });
    for (auto _ : state) s.app->runFrame();
    state.counters["draw_ms"] = drawMs / double(state.iterations());
    state.counters["redrawn_share"] = redrawn / double(state.iterations());
}
BENCHMARK(BM_StartScreenRunning)->Args({1280, 720})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

// The densest level of the campaign, the whole field fitted into 1280x720 or 2560x1440; each frame
// advances the world by one frame and draws it (drawn even when the bunker stands still). draw_ms
// is the drawing alone.
void battleFrames(benchmark::State& state, bool whole) {
    platform::Log::setStderrEnabled(false);
    battle_sim::BattleSim sim;
    std::string error;
    if (!sim.setUp(BRUM_ASSETS_OUT, 1, &error) ||
        !sim.loadLevels(std::string(BRUM_SOURCE_DIR) + "/assets/xml/data.xml", &error) ||
        !sim.start("F3M6L19", &error)) {
        platform::Log::setStderrEnabled(true);
        state.SkipWithError(error.c_str());
        return;
    }
    sim.runFrames(1);
    auto renderer = platform::Renderer::createHeadless(int(state.range(0)), int(state.range(1)));
    platform::Stage& stage = sim.stage();
    auto scenery = platform::Sprite::make();
    scenery->addChild(platform::Quad::make(stage.stageWidth(), stage.stageHeight(), 0x9cc8e8));
    if (const auto& scan = sim.battle().foregroundController->foregroundBMD) {
        auto earth = platform::BitmapData::make(scan->width(), scan->height());
        for (int x = 0; x < scan->width(); ++x)
            for (int y = 0; y < scan->height(); ++y)
                if (scan->coverage(x, y)) earth->setPixel32(x, y, 0xFF7A5A34);
        scenery->addChild(platform::Image::make(platform::Texture::fromBitmapData(earth)));
    }
    stage.battleLayer()->addChildAt(scenery, 0);
    const double elements = double(sim.battle().gamePlayElementsModel->gamePlayElements().size());
    double drawMs = 0;
    for (auto _ : state) {
        sim.runFrames(1);
        const auto t0 = Clock::now();
        if (whole) renderer->invalidate();
        renderer->renderFrame(stage);
        drawMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    scenery->removeFromParent();
    platform::Log::setStderrEnabled(true);
    state.counters["elements"] = elements;
    state.counters["draw_ms"] = drawMs / double(state.iterations());
    state.counters["draw_calls"] = double(renderer->drawCallsLastFrame());
}
void BM_BattleFrame(benchmark::State& state) { battleFrames(state, true); }
BENCHMARK(BM_BattleFrame)->Args({1280, 720})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

// The same with the camera at rest: only what changed on screen is drawn again.
void BM_BattleFrameAtRest(benchmark::State& state) { battleFrames(state, false); }
BENCHMARK(BM_BattleFrameAtRest)->Args({1280, 720})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
