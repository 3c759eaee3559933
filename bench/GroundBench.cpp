// One level's ground as its "gameStart" builds it (scan shape and bitmap, the ten strata, surface
// points, decorations, the two half-scale textures), on the shipped level F1M1L2: ground_ms.
#include "../tools/battle_sim/BattleSim.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/Log.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Sets up a whole simulated battle once, starts the level, and then times only repeated calls of
// buildGround on the controller that battle owns. Setup, level loading and start each stop the
// benchmark with their own error text if they fail.
void BM_GroundAtGameStart(benchmark::State& state) {
    platform::Log::setStderrEnabled(false);
    battle_sim::BattleSim sim;
    std::string error;
    if (!sim.setUp(BRUM_ASSETS_OUT, 1, &error) ||
        !sim.loadLevels(std::string(BRUM_ASSETS_OUT) + "/gpu/xml/data.xml", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto& clips = platform::ClipLibrary::shared();
    // The clip library is shared by the process, so the document is loaded only if its class is
    // not there yet.
    if (!clips->hasClass("ExtraOnElem1")) clips->loadDocument(std::string(BRUM_ASSETS_OUT) + "/clips/groundelems.xml");
    std::string problem;
    if (!sim.start("F1M1L2", &problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    auto& ground = *sim.battle().foregroundController;
    // A copy of the level, so the input of each build stays the same whatever the model does.
    const vo::LevelVO current = *sim.battle().gamePlayModel->currentLevelVO();
    for (auto _ : state) {
        ground.buildGround(current);
        benchmark::DoNotOptimize(ground.textures()[1].get());
    }
    // Read after the loop, so it describes the ground left by the last build.
    state.counters["decorations"] = ground.decorations()->numChildren();
}

BENCHMARK(BM_GroundAtGameStart)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
