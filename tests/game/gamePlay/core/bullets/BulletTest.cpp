// Shots on small levels: the piercing freeze and kill, a shell into the wall, a bouncer between
// titan columns, the split of an explosive shell, the nuke's frozen sequence, and a start,
// restart or end of the level while an explosion is pending.
#include "../../BattleTestKit.hpp"

#include "game/gamePlay/core/ShotControl.hpp"
#include "game/gamePlay/core/bullets/BulletsFactory.hpp"
#include "game/gamePlay/utils/ExplosionFactory.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/core/Log.hpp"

#include <functional>

using namespace battle_test;
using game::Bullet;
using game::BulletsFactory;

namespace {

// Fires one shell without going through the aiming controls. The model is told of the shot first,
// then the factory builds the shell; the result may be null, so tests that depend on it assert it.
std::shared_ptr<Bullet> shoot(Battle& b, std::int32_t kind, platform::Point from, double angle, double power) {
    b.model().fire(kind);
    return BulletsFactory::getBullet(*b.sim.battle().battlefield, BulletsFactory::nameOf(kind), power, angle, 0, from, kind);
}

// Runs frames until the condition holds; the frame at which it did, or 0.
std::uint64_t runUntil(Battle& b, const std::function<bool()>& done, int maxFrames = 400) {
    // The condition is checked after a frame has run, so at least one frame passes even if it held
    // before the call. The result is an absolute frame number, and the difference of two results
    // is a duration at 30 frames a second.
    for (int i = 0; i < maxFrames; ++i) {
        b.sim.runFrames(1);
        if (done()) return b.sim.frame();
    }
    return 0;
}

// Reads the frame number from an output line: the digits start at the tenth character and end at
// the first comma. A line without digits there makes stoull throw.
std::uint64_t frameOf(const std::string& line) { return std::stoull(line.substr(9, line.find(',') - 9)); }

// Compares bodies with earlier positions by their place in the world's body list. The match holds
// while no body is created or removed in between, since either would shift the list; bodies beyond
// the saved count are ignored.
bool anyBodyMoved(b2World& w, const std::vector<b2Vec2>& before) {
    size_t i = 0;
    for (b2Body* body = w.GetBodyList(); body; body = body->GetNext(), ++i)
        if (i < before.size() && (body->GetPosition() - before[i]).Length() > 1e-6f) return true;
    return false;
}

std::vector<b2Vec2> positions(b2World& w) {
    std::vector<b2Vec2> out;
    for (b2Body* body = w.GetBodyList(); body; body = body->GetNext()) out.push_back(body->GetPosition());
    return out;
}

} // namespace

TEST(Bullet, PiercingShellOnAPrivateFreezesKillsAndEnds) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(1000, 0, 1600, 1150)})));
    platform::Log::Capture log;
    auto shell = shoot(b, 0, {1600, 950}, 90, 10);
    ASSERT_TRUE(shell);
    EXPECT_TRUE(b.world().running());
    // The hit shows as the world no longer running. The shell has not ended at that point; it does
    // so when the world restarts.
    const auto hitFrame = runUntil(b, [&] { return !b.world().running(); });
    ASSERT_GT(hitFrame, 0u) << "the piercing hit never froze the world";
    EXPECT_TRUE(b.world().frozen());
    EXPECT_FALSE(shell->ended());
    const auto thawFrame = runUntil(b, [&] { return b.world().running(); });
    EXPECT_EQ(thawFrame - hitFrame, 3u) << "the freeze lasts 0.1 s";
    EXPECT_TRUE(shell->ended());
    // 100 frames leave room for the 60 frames between the end of the shell and the report that
    // nothing moves.
    b.sim.runFrames(100);
    EXPECT_TRUE(log.contains("Sfx_Weapon1_Exp_01"));
    const auto destroyed = b.linesOf("bulletDestroyed");
    ASSERT_EQ(destroyed.size(), 1u);
    // The group tells what ended the shell: 1 here, after an explosion on the soldier, and -4 in
    // the tests where a wall or the bounce limit ends it.
    EXPECT_NE(destroyed[0].find("\"group\":1"), std::string::npos) << destroyed[0];
    ASSERT_EQ(b.linesOf("zombieKilled").size(), 1u);
    EXPECT_FALSE(b.linesOf("scoreChange").empty());
    const auto still = b.linesOf("noMovement");
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(frameOf(still[0]) - frameOf(destroyed[0]), 60u) << "2 s after an explosion";
}

TEST(Bullet, ShellIntoTheRightWallEndsWithoutExplosion) {
    for (std::int32_t kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        Battle b;
        ASSERT_TRUE(b.startLevel(flatLevel({})));
        platform::Log::Capture log;
        auto shell = shoot(b, kind, {3120, 600}, 0, 35);
        // The result is dropped, because the expectation on the next line fails anyway if the
        // shell is still flying after 60 frames.
        runUntil(b, [&] { return shell->ended(); }, 60);
        EXPECT_TRUE(shell->ended());
        // A wall hit causes no freeze, so the world must still be running when the shell has
        // ended.
        EXPECT_TRUE(b.world().running());
        EXPECT_FALSE(log.contains("_Exp_01") || log.contains("Explosion_Radius"));
        b.sim.runFrames(40);
        const auto destroyed = b.linesOf("bulletDestroyed");
        const auto still = b.linesOf("noMovement");
        ASSERT_EQ(destroyed.size(), 1u);
        EXPECT_NE(destroyed[0].find("\"group\":-4"), std::string::npos) << destroyed[0];
        ASSERT_EQ(still.size(), 1u);
        EXPECT_EQ(frameOf(still[0]) - frameOf(destroyed[0]), 30u) << "1 s after a wall";
    }
}

TEST(Bullet, BouncerBetweenTitanColumnsBouncesToItsLimit) {
    Battle b;
    // Columns held in place (kinematic), so that only the shell moves.
    auto left = record(0, 3, 1450, 1125), right = record(0, 3, 1750, 1125);
    // A gravity value of 1 in the record gives the element a kinematic body, which shell impacts
    // can't push; the gap between the columns therefore stays the same from bounce to bounce.
    left.gravity = right.gravity = 1;
    ASSERT_TRUE(b.startLevel(flatLevel({left, right})));
    platform::Log::Capture log;
    auto shell = shoot(b, 3, {1600, 1100}, 0, 35);
    // The bouncer multiplies the power it is given by 1.5: 35 becomes 52.5.
    EXPECT_DOUBLE_EQ(shell->power, 52.5);
    runUntil(b, [&] { return shell->ended(); }, 200);
    ASSERT_TRUE(shell->ended()) << shell->bounces() << " bounces, at " << shell->x() << "," << shell->y();
    EXPECT_EQ(shell->bounces(), game::GameplayVals::TOTAL_BOUNCER_HITS);
    // Every bounce but the last sounds.
    int sounds = 0;
    for (const auto& line : log.lines()) sounds += line.find("Sfx_Weapon4_Bounce_01") != std::string::npos;
    // The last bounce is counted by bounces() but ends the shell silently, hence one sound fewer
    // than bounces.
    EXPECT_EQ(sounds, game::GameplayVals::TOTAL_BOUNCER_HITS - 1);
    b.sim.runFrames(40);
    const auto destroyed = b.linesOf("bulletDestroyed");
    const auto still = b.linesOf("noMovement");
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_NE(destroyed[0].find("\"group\":-4"), std::string::npos);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(frameOf(still[0]) - frameOf(destroyed[0]), 30u);
}

TEST(Bullet, ExplosiveSplitGivesThreeShellsAndOneEnd) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({})));
    auto& control = *b.sim.battle().shotControl;
    auto shell = shoot(b, 1, {600, 900}, -60, 35);
    b.sim.runFrames(10);
    // The velocity is copied before the press, because the extra shells are measured against the
    // flight at the moment of the split.
    const b2Vec2 v = shell->bodyModel()->GetLinearVelocity();
    control.press();
    EXPECT_EQ(b.model().shellsInFlight(), 3);
    ASSERT_TRUE(control.extra1Bullet && control.extra2Bullet);
    // The extra shells start where the first one is and keep its horizontal speed; they differ by
    // 5 units of vertical speed. y grows downwards, so extra1 goes lower and extra2 higher.
    EXPECT_NEAR(control.extra1Bullet->bodyModel()->GetLinearVelocity().y, v.y + 5, 1e-4);
    EXPECT_NEAR(control.extra2Bullet->bodyModel()->GetLinearVelocity().y, v.y - 5, 1e-4);
    EXPECT_NEAR(control.extra1Bullet->bodyModel()->GetLinearVelocity().x, v.x, 1e-4);
    EXPECT_NEAR(control.extra1Bullet->x(), shell->x(), 1e-3);
    auto first = control.extra1Bullet;
    control.press();
    EXPECT_EQ(control.extra1Bullet, first) << "a second press split again";
    EXPECT_EQ(b.model().shellsInFlight(), 3);
    // The three shells end at different times, yet they count as one shot: bulletDestroyed is
    // reported once, after the last of them.
    runUntil(b, [&] { return shell->ended() && first->ended() && control.extra2Bullet->ended(); }, 300);
    b.sim.runFrames(2);
    EXPECT_EQ(b.linesOf("bulletDestroyed").size(), 1u);
}

TEST(Bullet, NukeFreezesEverythingLosesEnergyAtPointEightAndDestroysAfter) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 0, 1560, 1170), record(3, 0, 1640, 1170), record(1000, 0, 1600, 1150),
                                        record(3, 0, 1600, 1110)})));
    auto shell = shoot(b, 2, {1600, 900}, 90, 10);
    const auto hitFrame = runUntil(b, [&] { return !b.world().running(); });
    ASSERT_GT(hitFrame, 0u);
    auto& w = *b.world().gamePhxWorld();
    const auto before = positions(w);
    // The count runs from the hit: at 30 frames a second the energy loss at 0.8 s is frame 24 and
    // the restart at 1.6 s is frame 48.
    const auto lossFrame = runUntil(b, [&] { return !b.linesOf("damage").empty(); }, 40);
    EXPECT_NEAR(double(lossFrame - hitFrame), 24, 1) << "the energy loss comes at 0.8 s";
    EXPECT_TRUE(b.linesOf("destroyed").empty()) << "nothing goes while the world stands";
    const auto thawFrame = runUntil(b, [&] { return b.world().running(); }, 60);
    EXPECT_FALSE(anyBodyMoved(w, before) && thawFrame == 0);
    EXPECT_NEAR(double(thawFrame - hitFrame), 48, 1) << "the world restarts at 1.6 s";
    b.sim.runFrames(30);
    // Three blocks and the soldier go, but not before the world runs again; the loss at frame 24
    // merely takes their energy.
    EXPECT_EQ(b.linesOf("destroyed").size(), 4u);
    EXPECT_EQ(b.linesOf("bulletDestroyed").size(), 1u);
}

TEST(Bullet, NoBodyMovesDuringTheNukeSequence) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 0, 1560, 1170), record(3, 0, 1600, 1000)})));
    // Box2D doesn't move sleeping bodies, so they are woken first. Otherwise a world that was
    // wrongly stepped could still look motionless. One block also starts high up, at y 1000, where
    // it has room to fall.
    for (auto& e : b.elements()) e->bodyModel()->SetAwake(true);
    shoot(b, 2, {1600, 1060}, 90, 10);
    ASSERT_GT(runUntil(b, [&] { return !b.world().running(); }), 0u);
    auto& w = *b.world().gamePhxWorld();
    const auto before = positions(w);
    // 46 frames stay short of the restart at about frame 48, after which movement is allowed.
    for (int i = 0; i < 46; ++i) {
        b.sim.runFrames(1);
        ASSERT_FALSE(anyBodyMoved(w, before)) << "frame " << i;
    }
}

// A start, restart or end of the level while an explosion waits: nothing of it reaches the new
// attempt, and the world is not left frozen.
TEST(Bullet, LevelChangesDuringPendingExplosionsLeaveNothingStale) {
    struct Case {
        const char* what;
        std::int32_t kind;
        int change;  // 0 restart, 1 next level (a new start), 2 end
        // Chosen to land inside the pending time. For the nuke, 5 and 10 come before the energy
        // loss at frame 24, and 30 falls between the loss and the restart at 48; the piercing
        // freeze lasts 3 frames, so 1 is still inside it.
        int framesAfterHit;
    };
    for (const Case& c : {Case{"nuke/restart", 2, 0, 10}, Case{"nuke/next", 2, 1, 30}, Case{"nuke/end", 2, 2, 5},
                          Case{"piercing/restart", 0, 0, 1}, Case{"piercing/next", 0, 1, 1},
                          Case{"explosive/restart", 1, 0, 0}, Case{"explosive/end", 1, 2, 0}}) {
        SCOPED_TRACE(c.what);
        Battle b;
        const auto level = flatLevel({record(3, 0, 1600, 1170), record(1000, 0, 1680, 1150)});
        ASSERT_TRUE(b.startLevel(level));
        auto shell = shoot(b, c.kind, {1600, 1000}, 90, 10);
        // The shell disappears on impact but ends later, so invisible and not ended together mean
        // that the explosion is pending.
        ASSERT_GT(runUntil(b, [&] { return !shell->visible(); }, 60), 0u) << "no hit";
        b.sim.runFrames(c.framesAfterHit);
        ASSERT_FALSE(shell->ended());
        // Output up to here belongs to the old attempt. With nuke/next the damage lines are
        // already written by now, so the checks below look at later lines alone.
        const size_t mark = b.sim.lines().size();
        if (c.change == 0) b.sim.restart();
        else if (c.change == 1) ASSERT_TRUE(b.startLevel(level));
        else b.model().exitGamePlay();
        // 120 frames outlast the longest sequence that could leak through: 48 frames of nuke
        // freeze and then 60 until noMovement, 108 together.
        b.sim.runFrames(120);
        EXPECT_TRUE(b.linesOf("bulletDestroyed", mark).empty());
        EXPECT_TRUE(b.linesOf("noMovement", mark).empty());
        EXPECT_TRUE(b.linesOf("damage", mark).empty());
        EXPECT_TRUE(b.linesOf("destroyed", mark).empty());
        EXPECT_FALSE(b.world().frozen());
        EXPECT_TRUE(shell->retired());
        EXPECT_FALSE(BulletsFactory::lastBullet()) << "a discarded shell can still be split";
        // After an end there is no level left to shoot in, so the follow-up shot is made for a
        // restart and a new start.
        if (c.change != 2) {
            // The new attempt plays on normally.
            auto next = shoot(b, 0, {1600, 1000}, 90, 10);
            runUntil(b, [&] { return next->ended(); }, 120);
            EXPECT_TRUE(next->ended());
        }
    }
}

// A pause during a freeze keeps the world stopped past the freeze's end; a resume during a freeze
// does not end it early.
TEST(Bullet, PauseAndResumeDuringAFreeze) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 0, 1600, 1170)})));
    shoot(b, 2, {1600, 1000}, 90, 10);
    ASSERT_GT(runUntil(b, [&] { return !b.world().running(); }), 0u);
    b.model().pauseGamePlay();
    // 60 frames go past the end of the nuke's freeze at about frame 48. Pause and freeze stop the
    // world separately: the freeze is over, but the pause still holds until the resume.
    b.sim.runFrames(60);
    EXPECT_FALSE(b.world().frozen());
    EXPECT_FALSE(b.world().running()) << "the end of the freeze restarted the paused world";
    b.model().resumeGamePlay();
    EXPECT_TRUE(b.world().running());

    shoot(b, 2, {1600, 900}, 90, 10);
    ASSERT_GT(runUntil(b, [&] { return !b.world().running(); }), 0u);
    b.model().pauseGamePlay();
    // The reverse order: the resume lifts the pause within the freeze, and the world must wait for
    // the freeze to run out.
    b.model().resumeGamePlay();
    EXPECT_FALSE(b.world().running()) << "a resume ended the freeze early";
    EXPECT_TRUE(b.world().frozen());
}

TEST(Bullet, LaunchFigures) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({})));
    struct Case {
        std::int32_t kind;
        double power, impulse;
    };
    for (const Case& c : {Case{0, 35, 35}, Case{1, 35, 35}, Case{2, 20, 20}, Case{3, 35, 17.5}}) {
        SCOPED_TRACE(c.kind);
        auto shell = shoot(b, c.kind, {1000, 300}, 0, c.power);
        // No frame has run yet, so gravity has not changed the speed, and speed times mass is the
        // launch impulse. Kind 3 turns a power of 35 into an impulse of 17.5, while the other
        // kinds pass theirs on unchanged.
        const double momentum = shell->bodyModel()->GetLinearVelocity().Length() * shell->bodyModel()->GetMass();
        EXPECT_NEAR(momentum, c.impulse, 1e-3);
    }
    // A name the factory doesn't know gives null, even when the kind number is a valid one.
    EXPECT_FALSE(BulletsFactory::getBullet(*b.sim.battle().battlefield, "shrapnel", 35, 0, 0, {1000, 300}, 0));
}
