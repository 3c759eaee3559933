#include "../BattleTestKit.hpp"

#include "game/gamePlay/core/ContactReports.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace battle_test;
using game::GamePlayEvent;

TEST(GameWorld, WokenBlockFallsWithConfiguredGravityAndRestsOnTheGround) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 0, 1600, 300)})));
    auto block = b.elements().front();
    b2Body* body = block->bodyModel();
    EXPECT_FLOAT_EQ(b.world().gamePhxWorld()->GetGravity().y, 20.0f);
    EXPECT_FALSE(body->IsAwake());  // every element starts asleep
    const float y0 = body->GetPosition().y;
    body->SetAwake(true);
    b.world().startWorld();
    const std::uint64_t steps0 = b.world().stepCount();
    b.sim.runFrames(30);  // one second at the mission's frame rate
    EXPECT_EQ(b.world().stepCount() - steps0, 32u);
    EXPECT_NEAR(body->GetPosition().y - y0, 10.0, 0.5);
    // The container follows its body.
    EXPECT_NEAR(block->bodyContainer()->y(), body->GetPosition().y * 60, 1e-3);

    b.sim.runFrames(300);
    // The chain lies 12 px under the drawn ground at 1200: the 60 px box rests with its centre at 1182.
    EXPECT_NEAR(body->GetPosition().y * 60, 1182, 1.5);
    EXPECT_LT(body->GetLinearVelocity().Length(), 0.05f);
}

TEST(GameWorld, FrameTimeBecomesFixedStepsWithACap) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({})));
    auto& w = b.world();
    const auto s0 = w.stepCount();
    w.advanceTime(1.0 / 30);  // 1/30 s holds one step of 1/32 s, the rest waits
    EXPECT_EQ(w.stepCount() - s0, 1u);
    for (int i = 0; i < 15; ++i) w.advanceTime(1.0 / 30);
    EXPECT_EQ(w.stepCount() - s0, 17u);  // 16/30 s = 17.07 steps
    w.advanceTime(10);                    // a stall: at most the cap, the rest is dropped
    EXPECT_EQ(w.stepCount() - s0, 17u + game::GameWorld::MAX_STEPS_PER_FRAME);
    w.advanceTime(1.0 / 30);
    EXPECT_EQ(w.stepCount() - s0, 18u + game::GameWorld::MAX_STEPS_PER_FRAME);
}

TEST(GameWorld, ResetWithAPendingDestructionLeavesNothingOfTheOldAttempt) {
    Battle b;
    ASSERT_TRUE(b.startFixture());
    const size_t built = b.elements().size();
    ASSERT_EQ(built, 15u);
    b.world().startWorld();
    // A private emptied: the next pass asks for its destruction 0.33 s later.
    std::shared_ptr<game::ShapeBase> privateSoldier;
    for (auto& e : b.elements())
        if (e->elementVO().itemID == 1000) privateSoldier = e;
    ASSERT_TRUE(privateSoldier);
    privateSoldier->energy = 0;
    b.sim.runFrames(1);
    ASSERT_FALSE(privateSoldier->destroyed());
    // ... and a bouncer-fast one, due at the very next frame.
    b.elements().back()->destroy(0);

    const size_t mark = b.sim.lines().size();
    b.sim.restart();
    b.sim.runFrames(1);
    b2World& world = *b.world().gamePhxWorld();
    EXPECT_EQ(size_t(world.GetBodyCount()), built + 2);  // the rebuilt bunker plus ground and walls
    EXPECT_EQ(b.elements().size(), built);
    EXPECT_TRUE(game::GroundUtils::ground && game::GroundUtils::wall);

    b.sim.runFrames(40);
    EXPECT_TRUE(b.linesOf("zombieKilled", mark).empty());
    EXPECT_TRUE(b.linesOf("scoreChange", mark).empty());
    EXPECT_TRUE(b.linesOf("destroyed", mark).empty());
    EXPECT_EQ(b.linesOf("levelCreated", mark).size(), 1u);
    EXPECT_EQ(b.elements().size(), built);
    EXPECT_TRUE(b.world().running());  // a restart does not stop the world
}

TEST(GameWorld, EndEmptiesTheWorldOnTheNextFrameAndBuildsNothing) {
    Battle b;
    ASSERT_TRUE(b.startFixture());
    b.model().exitGamePlay();
    b.model().restartGamePlay();  // a later request replaces the choice: rebuild
    b.model().exitGamePlay();     // ... and back to no rebuild
    EXPECT_TRUE(b.world().teardownPending());
    b.sim.runFrames(1);
    EXPECT_EQ(b.world().gamePhxWorld()->GetBodyCount(), 0);
    EXPECT_EQ(b.linesOf("levelCreated").size(), 1u);
}

TEST(GameWorld, EmptyingTheWorldReportsNoContact) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 0, 1600, 1100)})));
    int ended = 0;
    b.world().contactListener().setEndRule([&](b2Contact*, float) { ++ended; });
    b.elements().front()->bodyModel()->SetAwake(true);
    b.world().startWorld();
    b.sim.runFrames(60);  // the block lands and touches the ground
    ASSERT_GT(b.world().contactListener().trackedContacts(), 0u);
    const int before = ended;
    b.world().cleanWorld();
    EXPECT_EQ(ended, before);
    EXPECT_EQ(b.world().contactListener().trackedContacts(), 0u);
}

TEST(GameWorld, ContactDisabledAtItsStartStaysDisabled) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 0, 1600, 1000)})));
    // Every contact is disabled at its start: the block falls through the ground onto the floor.
    float largest = -1;
    b.world().contactListener().setBeginRule([](b2Contact* c) {
        return c->GetFixtureA()->GetBody() == game::GroundUtils::ground ||
               c->GetFixtureB()->GetBody() == game::GroundUtils::ground;
    });
    b.world().contactListener().setEndRule([&](b2Contact*, float impulse) { largest = std::max(largest, impulse); });
    b2Body* body = b.elements().front()->bodyModel();
    body->SetAwake(true);
    b.world().startWorld();
    b.sim.runFrames(120);
    EXPECT_GT(body->GetPosition().y * 60, 1300);  // below the ground chain, resting on the floor at 1400
    EXPECT_LT(body->GetPosition().y * 60, 1400);
}

TEST(GameWorld, EndContactReportsTheLargestNormalImpulse) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 0, 1600, 900)})));
    std::vector<float> impulses;
    b.world().contactListener().setEndRule([&](b2Contact*, float impulse) { impulses.push_back(impulse); });
    b2Body* body = b.elements().front()->bodyModel();
    body->SetAwake(true);
    b.world().startWorld();
    b.sim.runFrames(40);  // lands (restitution 0.5: it bounces off again)
    ASSERT_FALSE(impulses.empty());
    EXPECT_GT(impulses.front(), 0.5f);
}

TEST(GameWorld, NoMovementFollowsTheLastShellAfterTheWait) {
    struct Case {
        double group;
        int frames;  // 1 s for the walls' group, else 2 s
    };
    for (const Case& c : {Case{-4, 30}, Case{-2, 60}, Case{1, 60}}) {
        SCOPED_TRACE(c.group);
        Battle b;
        ASSERT_TRUE(b.startFixture());
        b.model().fire(0);
        b.model().bulletDestroyed(c.group);
        b.sim.runFrames(std::uint64_t(c.frames - 1));
        EXPECT_TRUE(b.linesOf("noMovement").empty());
        b.sim.runFrames(1);
        EXPECT_EQ(b.linesOf("noMovement").size(), 1u);
    }
    {
        SCOPED_TRACE("a new shot before the wait is over voids it");
        Battle b;
        ASSERT_TRUE(b.startFixture());
        b.model().fire(0);
        b.model().bulletDestroyed(-4);
        b.sim.runFrames(10);
        b.model().fire(1);
        b.sim.runFrames(60);
        EXPECT_TRUE(b.linesOf("noMovement").empty());
    }
}

TEST(GameWorld, BouncerArmsEndContactsOfGroundWallsAndLooseElements) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 0, 1600, 1100), record(100, 0, 2000, 1100)})));
    auto ends = [](b2Body* body) { return game::ContactReports::has(body->GetFixtureList(), game::ContactReports::END); };
    auto e = b.elements();
    EXPECT_FALSE(ends(e[0]->bodyModel()));
    EXPECT_FALSE(ends(game::GroundUtils::ground));
    b.model().fire(3);
    EXPECT_TRUE(b.world().running());
    EXPECT_TRUE(ends(e[0]->bodyModel()));
    EXPECT_FALSE(ends(e[1]->bodyModel()));  // the static base stays unarmed
    EXPECT_TRUE(ends(game::GroundUtils::ground));
    EXPECT_TRUE(ends(game::GroundUtils::wall));
    b.model().pauseGamePlay();
    // A shell's hit arms them 1/15 s later; a restart before then drops the arming.
    b.sim.restart();
    b.sim.runFrames(1);
    b.world().armContactEndReportLater();
    b.sim.runFrames(1);
    EXPECT_FALSE(ends(game::GroundUtils::ground));
    b.sim.runFrames(1);
    EXPECT_TRUE(ends(game::GroundUtils::ground));
    b.sim.restart();
    b.sim.runFrames(1);
    b.world().armContactEndReportLater();
    b.sim.restart();
    b.sim.runFrames(3);
    EXPECT_FALSE(ends(game::GroundUtils::ground));
    EXPECT_FALSE(b.world().running());
    b.model().resumeGamePlay();
    EXPECT_TRUE(b.world().running());
}

TEST(GameWorld, BouncerWakesSleepingLiveElementsWithinItsRadius) {
    Battle b;
    // 198 px and 204 px from a point at (1000, 500); a static base and a destroyed block in range.
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 0, 1198, 500), record(3, 0, 1000, 704), record(100, 0, 1100, 500),
                                        record(3, 0, 900, 500)})));
    auto e = b.elements();
    e[3]->destroyAtOnce();
    b2BodyDef def;
    def.position.Set(1000.0f / 60, 500.0f / 60);
    b2Body* bouncer = b.world().gamePhxWorld()->CreateBody(&def);
    b.world().activateWorld(bouncer);
    EXPECT_TRUE(e[0]->bodyModel()->IsAwake());
    EXPECT_FALSE(e[1]->bodyModel()->IsAwake());
    EXPECT_FALSE(e[2]->bodyModel()->IsAwake());
    EXPECT_FALSE(e[3]->bodyModel()->IsAwake());
}

TEST(GameWorld, LevelCreatedPlacesEveryContainerOnItsBody) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 0, 1600.5, 1100, 30), record(104, 1, 2000, 900, 10)})));
    for (auto& e : b.elements()) {
        b2Body* body = e->bodyModel();
        EXPECT_NEAR(e->bodyContainer()->x(), body->GetPosition().x * 60, 1e-3);
        EXPECT_NEAR(e->bodyContainer()->rotation(), body->GetAngle(), 1e-6);
        EXPECT_EQ(e->bodyContainer()->parent(), b.sim.battle().gameElementsContainer.get());
    }
}
