// One battle frame (the world's advance and its processing pass) on the fixture bunker with a nuke
// fired onto the bunker's centre, over 10 s of game time: mean_us and worst_us per frame. The same
// bodies stepped by Box2D alone give raw_us, so overhead = mean_us / raw_us. A preview is one ghost
// shell made and measured (preview_us).
#include "../tools/battle_sim/BattleSim.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/bullets/BulletsFactory.hpp"
#include "game/gamePlay/core/bullets/GhostBullet.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/core/Log.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<battle_sim::BattleSim> fixtureBattle() {
    auto sim = std::make_unique<battle_sim::BattleSim>();
    std::string error;
    if (!sim->setUp(BRUM_ASSETS_OUT, 1, &error) ||
        !sim->loadLevels(std::string(BRUM_SOURCE_DIR) + "/tests/fixtures/levels/battle.xml", &error) ||
        !sim->start("F9M1L1", &error))
        return nullptr;
    sim->runFrames(1);
    return sim;
}

// A copy of every body and fixture of a world, without user data or listener.
std::unique_ptr<b2World> copyWorld(b2World& from) {
    auto to = std::make_unique<b2World>(from.GetGravity());
    to->SetAllowSleeping(true);
    to->SetContinuousPhysics(true);
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.awake = b->IsAwake();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        b2Body* c = to->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.filter = f->GetFilterData();
            c->CreateFixture(&fd);
        }
    }
    return to;
}

void BM_BattleFrameWithNuke(benchmark::State& state) {
    platform::Log::Capture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto sim = fixtureBattle();
        if (!sim) {
            state.SkipWithError("cannot build the fixture battle");
            return;
        }
        auto& world = *sim->battle().gamePlayModel->gameWorld();
        auto raw = copyWorld(*world.gamePhxWorld());
        // A nuke straight down onto the bunker's centre.
        sim->battle().gamePlayModel->fire(2);
        game::BulletsFactory::getBullet("nuke", 10, 90, 0, {2400, 850}, 2);
        state.ResumeTiming();

        double total = 0, worst = 0;
        const int frames = 300;
        for (int i = 0; i < frames; ++i) {
            const auto t0 = Clock::now();
            if (world.running()) world.advanceTime(1.0 / 30);
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
            total += us;
            worst = std::max(worst, us);
            state.PauseTiming();
            // The rest of the frame (delayed calls, clips) without the world, which was advanced above.
            const bool was = world.running();
            if (was) world.stopWorld();
            sim->runFrames(1);
            if (was && !world.frozen()) world.startWorld();
            state.ResumeTiming();
        }
        const std::uint64_t steps = world.stepCount();
        const auto r0 = Clock::now();
        for (std::uint64_t s = 0; s < steps; ++s)
            raw->Step(1.0f / 32, game::GameplayVals::WORLD_VEL_ITER, game::GameplayVals::WORLD_POS_ITER);
        const double rawUs = std::chrono::duration<double, std::micro>(Clock::now() - r0).count();
        state.counters["mean_us"] = total / frames;
        state.counters["worst_us"] = worst;
        state.counters["raw_us"] = rawUs / frames;
        state.counters["overhead"] = rawUs > 0 ? total / rawUs : 0;
    }
}
BENCHMARK(BM_BattleFrameWithNuke)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AimingPreview(benchmark::State& state) {
    platform::Log::Capture quiet;
    auto sim = fixtureBattle();
    if (!sim) {
        state.SkipWithError("cannot build the fixture battle");
        return;
    }
    auto& world = *sim->battle().gamePlayModel->gameWorld();
    double angle = -40;
    for (auto _ : state) {
        auto ghost = game::GhostBullet::make(world, true, 35, angle, 60, {300, 1100}, 0);
        benchmark::DoNotOptimize(world.getBulletTrajectory(*ghost).get());
        angle = angle > 20 ? -40 : angle + 0.5;
    }
}
BENCHMARK(BM_AimingPreview)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
