// One battle frame with a nuke fired onto the bunker's centre, over 10 s of game time, on the
// fixture bunker and on the densest shipped level (onto its biggest bunker): frame_us is the whole
// frame (the frame loop's step: the world's advance and processing pass, delayed calls, clips, the
// enter-frame walk), box2d_us the part of it that Box2D's own step timer reports, so overhead =
// frame_us / box2d_us compares the same steps of the same world. world_us and worst_us are the
// world's advance alone.
// A preview is one ghost shell made and measured: first_us, at10k_us and at100k_us are the mean of
// the 100 previews ending at the 100th, the 10,000th and the 100,000th of one long aim.
// A level start and a restart are timed to the end of the frame that builds the level.
#include "../tools/battle_sim/BattleSim.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/bullets/BulletsFactory.hpp"
#include "game/gamePlay/core/bullets/GhostBullet.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Log.hpp"
#include "vo/ElementVO.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Frames a level needs to finish what its start spreads over them (the tank's fire image is drawn
// in two steps, two frames apart, soon after the start).
constexpr int LEVEL_START_FRAMES = 8;

// The log's lines are not written to the terminal: the frames are timed without the terminal's
// own cost of showing them.
struct Quiet {
    Quiet() { platform::Log::setStderrEnabled(false); }
    ~Quiet() { platform::Log::setStderrEnabled(true); }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
};

std::unique_ptr<battle_sim::BattleSim> battleOn(const std::string& file, const std::string& level) {
    auto sim = std::make_unique<battle_sim::BattleSim>();
    std::string error;
    if (!sim->setUp(BRUM_ASSETS_OUT, 1, &error) || !sim->loadLevels(file, &error)) return nullptr;
    std::string name = level;
    if (name.empty()) {
        // The level with the most elements.
        std::size_t most = 0;
        for (const vo::LevelVO& l : sim->levels())
            if (l.gameElements.size() > most) {
                most = l.gameElements.size();
                name = l.levelName;
            }
    }
    if (!sim->start(name, &error)) return nullptr;
    sim->runFrames(1);
    return sim;
}

std::unique_ptr<battle_sim::BattleSim> fixtureBattle() {
    return battleOn(std::string(BRUM_SOURCE_DIR) + "/tests/fixtures/levels/battle.xml", "F9M1L1");
}

std::unique_ptr<battle_sim::BattleSim> densestBattle() {
    return battleOn(std::string(BRUM_ASSETS_OUT) + "/gpu/xml/data.xml", "");
}

// Where a nuke dropped straight down lands on the centre of the level's biggest bunker (the fixture's
// bunker keeps its historical point): the elements split into bunkers where a gap wider than the
// blast runs between them, and the nuke falls from above the middle of the one with the most.
platform::Point nukePoint(battle_sim::BattleSim& sim, bool fixture) {
    if (fixture) return {2400, 850};
    std::vector<const vo::ElementVO*> elements;
    for (const vo::ElementVO& e : sim.battle().gamePlayModel->currentLevelVO()->gameElements)
        if (e.itemID != vo::ElementVO::TANK_ID) elements.push_back(&e);
    if (elements.empty()) return {0, 0};
    std::sort(elements.begin(), elements.end(), [](auto* a, auto* b) { return a->xPos < b->xPos; });
    const double gap = 300;
    std::size_t best = 0, bestCount = 0;
    for (std::size_t first = 0, i = 1; i <= elements.size(); ++i) {
        if (i < elements.size() && elements[i]->xPos - elements[i - 1]->xPos <= gap) continue;
        if (i - first > bestCount) {
            best = first;
            bestCount = i - first;
        }
        first = i;
    }
    const double left = elements[best]->xPos, right = elements[best + bestCount - 1]->xPos;
    double top = 1e9;
    for (std::size_t i = best; i < best + bestCount; ++i) top = std::min(top, elements[i]->yPos);
    return {float((left + right) / 2), float(top - 300)};
}

void BM_BattleFrameWithNuke(benchmark::State& state, bool fixture) {
    Quiet quiet;
    auto& loop = platform::FrameLoop::instance();
    for (auto _ : state) {
        state.PauseTiming();
        auto sim = fixture ? fixtureBattle() : densestBattle();
        if (!sim) {
            state.SkipWithError("cannot build the battle");
            return;
        }
        // The level start spreads some of its work over its first frames (the tank's fire image):
        // that is the start's cost, not the battle's, so it is done before the shot.
        sim->runFrames(LEVEL_START_FRAMES);
        auto& world = *sim->battle().gamePlayModel->gameWorld();
        sim->battle().gamePlayModel->fire(2);
        game::BulletsFactory::getBullet(*sim->battle().battlefield, "nuke", 10, 90, 0, nukePoint(*sim, fixture), 2);
        state.ResumeTiming();

        double frameTotal = 0, worldTotal = 0, worst = 0;
        const double box2dBefore = world.box2dStepMillis();
        const int frames = 300;
        for (int i = 0; i < frames; ++i) {
            const auto t0 = Clock::now();
            if (world.running()) world.advanceTime(1.0 / 30);
            const auto t1 = Clock::now();
            // The rest of the frame (delayed calls, clips, enter-frame) without the world, which was
            // advanced above; taking the world off the clock and back is the benchmark's own doing
            // and not timed.
            const bool was = world.running();
            if (was) world.stopWorld();
            const auto t2 = Clock::now();
            loop.step();
            const auto t3 = Clock::now();
            if (was && !world.frozen()) world.startWorld();
            const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
            worldTotal += us;
            worst = std::max(worst, us);
            frameTotal += us + std::chrono::duration<double, std::micro>(t3 - t2).count();
        }
        const double box2dUs = (world.box2dStepMillis() - box2dBefore) * 1000;
        state.counters["frame_us"] = frameTotal / frames;
        state.counters["world_us"] = worldTotal / frames;
        state.counters["worst_us"] = worst;
        state.counters["box2d_us"] = box2dUs / frames;
        state.counters["overhead"] = box2dUs > 0 ? frameTotal / box2dUs : 0;
    }
}
BENCHMARK_CAPTURE(BM_BattleFrameWithNuke, fixture, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BattleFrameWithNuke, densest_level, false)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AimingPreview(benchmark::State& state) {
    Quiet quiet;
    auto sim = fixtureBattle();
    if (!sim) {
        state.SkipWithError("cannot build the fixture battle");
        return;
    }
    auto& world = *sim->battle().gamePlayModel->gameWorld();
    for (auto _ : state) {
        double angle = -40;
        double window = 0;
        for (int n = 1; n <= 100000; ++n) {
            const auto t0 = Clock::now();
            auto ghost = game::GhostBullet::make(world, true, 35, angle, 60, {300, 1100}, 0);
            benchmark::DoNotOptimize(world.getBulletTrajectory(*ghost).get());
            ghost.reset();
            window += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
            angle = angle > 20 ? -40 : angle + 0.5;
            if (n % 100 == 0) {
                if (n == 100) state.counters["first_us"] = window / 100;
                if (n == 10000) state.counters["at10k_us"] = window / 100;
                if (n == 100000) state.counters["at100k_us"] = window / 100;
                window = 0;
            }
        }
    }
}
BENCHMARK(BM_AimingPreview)->Unit(benchmark::kMillisecond)->Iterations(1);

// A level start ("gameStart" with the level, built on the next frame) and a restart ("gameReset"
// of the running level, rebuilt on the next frame) of the densest shipped level.
void BM_LevelStart(benchmark::State& state, bool restart) {
    Quiet quiet;
    auto sim = densestBattle();
    if (!sim) {
        state.SkipWithError("cannot build the battle");
        return;
    }
    const std::string name = sim->battle().gamePlayModel->currentLevelVO()->levelName;
    std::string error;
    for (auto _ : state) {
        if (restart) sim->restart();
        else sim->start(name, &error);
        sim->runFrames(1);
    }
}
BENCHMARK_CAPTURE(BM_LevelStart, start, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelStart, restart, true)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
