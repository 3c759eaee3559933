/*
 * Checks the debris, dust and soul that a destruction leaves behind: how many pieces there are,
 * how they move and when their clips return to the pool. Explosions are set off directly on the
 * battle's own particle list and element layer, and the last test destroys real elements instead.
 * Two clocks matter: pieces move when updateParticles() steps them, by hand or from a running
 * world, while clips go back to the pool by animation time even when the world stands still. A
 * particle can therefore outlive its clip, and clip() is then empty.
 */
#include "../BattleTestKit.hpp"

#include "game/gamePlay/GpuPool.hpp"
#include "game/gamePlay/effects/ComboManager.hpp"
#include "game/gamePlay/effects/ElementDestructionEffect.hpp"
#include "game/gamePlay/effects/ExplodeParticle.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace battle_test;
using game::ElementDestructionEffect;
using game::GpuPool;

namespace {

// A started battle with its debris list emptied, so sizes count just the test's own explosions.
// The references point into b, which must stay declared before them because members are
// initialized in that order.
struct Field {
    Battle b;
    ElementDestructionEffect::Particles& particles;
    platform::Sprite& layer;
    Field() : particles(b.sim.battle().explodeParticles), layer(*b.sim.battle().gameElementsContainer) {
        // An ASSERT cannot be used in a constructor, so a failed start is reported but does not
        // stop the test.
        EXPECT_TRUE(b.startLevel(flatLevel({})));
        particles.clear();
    }
};

} // namespace

// Each explosion adds 6 pieces, 60 in all, and the list is not cut at that moment. The next world
// frame drops 30 from the front, where the oldest are, and moves the rest.
TEST(DestructionDebris, TenBlocksInOneFrameAreCappedToTheThirtyNewestOnTheNextWorldFrame) {
    Field f;
    for (int i = 0; i < 10; ++i) ElementDestructionEffect::explode(1600, 1000, f.particles, i % 3, false, f.layer);
    ASSERT_EQ(f.particles.size(), 60u);
    // Both clips are held here because the oldest particle is gone from the list after the frame,
    // while its clip must still be examined.
    const auto oldest = f.particles.front()->clip();
    const auto newest = f.particles.back()->clip();
    const float newestY = newest->y();
    f.b.world().startWorld();
    f.b.sim.runFrames(1);
    ASSERT_EQ(f.particles.size(), 30u);
    EXPECT_FALSE(oldest->visible()) << "a dropped particle hides its clip";
    EXPECT_EQ(f.particles.back()->clip(), newest);
    EXPECT_FLOAT_EQ(newest->y(), newestY - 30);
}

// A step moves the piece by its speed first, then applies drag and then gravity: y goes from 1000
// to 970, and the speed becomes -30 x 0.97 + 1 = -28.1. Changing that order changes these numbers.
TEST(DestructionDebris, APieceStartsUpAtThirtyPixelsAStepAndHangsWhileTheWorldStands) {
    Field f;
    ElementDestructionEffect::explode(1600, 1000, f.particles, 0, false, f.layer);
    ASSERT_EQ(f.particles.size(), 6u);
    auto& piece = *f.particles.front();
    EXPECT_EQ(piece.yVel, -30);
    EXPECT_GE(piece.xVel, -30);
    EXPECT_LT(piece.xVel, 30);
    EXPECT_EQ(piece.gravity, 1);
    EXPECT_DOUBLE_EQ(piece.drag, 0.97);
    ElementDestructionEffect::updateParticles(f.particles);
    EXPECT_FLOAT_EQ(piece.clip()->y(), 970);
    EXPECT_NEAR(piece.yVel, -28.1, 1e-9);
    int steps = 1;
    // The speed is still just below 0 after 21 steps and about 0.93 after 22. These calls step the
    // pieces directly and take no animation time, so the clip's 1.3 s have not begun to run out.
    while (piece.yVel < 0) {
        ElementDestructionEffect::updateParticles(f.particles);
        ++steps;
    }
    EXPECT_EQ(steps, 22) << "it starts to fall after 22 steps";

    // Off the clock, nothing moves until the clips go back to their pool.
    f.b.world().stopWorld();
    const auto clip = piece.clip();
    const float y = clip->y();
    // 30 frames are 1 s, so the clip is still held; the 10 frames further down bring the total to
    // about 1.33 s, past the release.
    f.b.sim.runFrames(30);
    EXPECT_FLOAT_EQ(clip->y(), y);
    EXPECT_TRUE(piece.clip());
    f.b.sim.runFrames(10);
    EXPECT_FALSE(piece.clip()) << "the particle lets go of its clip at 1.3 s";
    EXPECT_FALSE(clip->visible());
    EXPECT_EQ(f.particles.size(), 6u) << "but stays in the list";
}

// Clips are reused, so an old particle that kept its clip would go on moving it for the new owner.
// The old particles are put back in the list to give them that chance.
TEST(DestructionDebris, AReturnedClipIsNeverMovedByItsOldParticle) {
    Field f;
    ElementDestructionEffect::explode(1600, 1000, f.particles, 2, false, f.layer);
    auto first = f.particles;
    f.b.sim.runFrames(40);  // the clips are back in the pool
    for (const auto& p : first) EXPECT_FALSE(p->clip()) << "the old particle let go of its clip";
    f.particles = first;    // the old particles still count
    ElementDestructionEffect::explode(800, 900, f.particles, 2, false, f.layer);
    ASSERT_EQ(f.particles.size(), 12u);
    std::vector<float> ys;
    // Indexes 6 to 11 are the new pieces, behind the six old ones.
    for (size_t i = 6; i < 12; ++i) ys.push_back(f.particles[i]->clip()->y());
    // Stepped by the old particles as well, a reused clip would move twice as far.
    ElementDestructionEffect::updateParticles(f.particles);
    for (size_t i = 6; i < 12; ++i) EXPECT_FLOAT_EQ(f.particles[i]->clip()->y(), ys[i - 6] - 30);
}

// A soldier gives bones whatever the material, as the case with material 0 shows. Material 3
// without a soldier gives no pieces at all.
TEST(DestructionDebris, KindsByMaterialAndDustStartsUprightAtScaleOneEveryTime) {
    struct Case {
        int material;
        bool soldier;
        const char* kind;
    };
    const std::vector<Case> cases = {{0, false, "Wood"}, {1, false, "Concrete"}, {2, false, "Steel"},
                                     {3, true, "Bones"}, {0, true, "Bones"},     {3, false, nullptr}};
    for (const Case& c : cases) {
        // Puts both inputs in one number: material 3 with a soldier reads 31.
        SCOPED_TRACE(c.material * 10 + c.soldier);
        Field f;
        ElementDestructionEffect::explode(1600, 1000, f.particles, c.material, c.soldier, f.layer);
        if (!c.kind) {
            EXPECT_TRUE(f.particles.empty()) << "dust alone";
            continue;
        }
        ASSERT_EQ(f.particles.size(), 6u);
        for (const auto& p : f.particles) {
            auto clip = std::dynamic_pointer_cast<platform::MovieClip>(p->clip());
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->name(), c.kind);
            EXPECT_LT(clip->currentFrame(), clip->numFrames() - 1) << "never the last frame";
        }
    }
    // The same dust clip used twice: the second use starts upright at scale 1.
    Field f;
    const int free = GpuPool::freeFrameClips("Cloud");
    ElementDestructionEffect::explode(1600, 1000, f.particles, 0, false, f.layer);
    EXPECT_EQ(GpuPool::freeFrameClips("Cloud"), free - 1);
    // 20 frames are about 0.67 s, enough for the dust's 0.5 s to end.
    f.b.sim.runFrames(20);
    EXPECT_EQ(GpuPool::freeFrameClips("Cloud"), free) << "back in the pool after 0.5 s";
    platform::MovieClip* puff = nullptr;
    for (const auto& child : f.layer.children())
        if (child->name() == "Cloud" && child->visible()) puff = static_cast<platform::MovieClip*>(child.get());
    // No dust may be visible here, so the pointer found after the next explosion belongs to that
    // explosion.
    EXPECT_FALSE(puff);
    ElementDestructionEffect::explode(1600, 1000, f.particles, 1, false, f.layer);
    for (const auto& child : f.layer.children())
        if (child->name() == "Cloud" && child->visible()) puff = static_cast<platform::MovieClip*>(child.get());
    ASSERT_TRUE(puff);
    EXPECT_FLOAT_EQ(puff->scaleX(), 1);
    EXPECT_FLOAT_EQ(puff->rotation(), 0);
    EXPECT_EQ(puff->currentFrame(), 1) << "the dust starts at the material's frame";
    f.b.sim.runFrames(15);
    EXPECT_FLOAT_EQ(puff->scaleX(), 2);
    // rotation() is in radians; the limits below are in degrees.
    const double turned = puff->rotation() * 180 / std::numbers::pi;
    EXPECT_GE(turned, 50);
    EXPECT_LT(turned, 150);
}

TEST(DestructionSoul, RisesTwoHundredFiftyPixelsInOnePointTwoSecondsAndGoesBack) {
    Field f;
    const int free = GpuPool::freeObjects("Soul");
    game::SoldierDeathEffect::soul(1600, 1000, 2, f.layer);
    ASSERT_EQ(GpuPool::freeObjects("Soul"), free - 1);
    // Shared ownership keeps the soul readable after it has left the layer.
    std::shared_ptr<platform::DisplayObject> soul;
    for (const auto& child : f.layer.children())
        if (child->name() == "Soul") soul = child;
    ASSERT_TRUE(soul);
    EXPECT_FLOAT_EQ(soul->scaleX(), 0.3f);
    // 35 frames are just short of the 36 that make 1.2 s. A steady rise would stand near 757 here,
    // outside the tolerance of 1, so the rise has to slow down towards its end.
    f.b.sim.runFrames(35);
    EXPECT_NEAR(soul->y(), 750, 1);
    EXPECT_NEAR(soul->scaleX(), 1, 0.01);
    f.b.sim.runFrames(2);
    EXPECT_FALSE(soul->parent());
    EXPECT_EQ(GpuPool::freeObjects("Soul"), free);
}

TEST(DestructionEffects, ADestroyedSoldierCountsForCombosAndLeavesASoulDustAndBones) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(1000, 0, 1600, 1150), record(0, 0, 1800, 1150)})));
    auto& particles = b.sim.battle().explodeParticles;
    particles.clear();
    // The counter is shared by the whole program, so the test compares the difference. No frame
    // runs between the two readings, so no combo check can clear it.
    const int before = game::ComboManager::instance().destructions;
    for (auto& e : b.elements()) e->destroyAtOnce();
    EXPECT_EQ(game::ComboManager::instance().destructions, before + 2);
    ASSERT_EQ(particles.size(), 12u);
    // Pieces are added in the order of destruction: six bones from the first record, then six
    // wooden ones from the second.
    EXPECT_EQ(particles.front()->clip()->name(), "Bones");
    EXPECT_EQ(particles.back()->clip()->name(), "Wood");
    // Hidden children are left out, and the block adds no soul, so the soldier's is the one
    // counted.
    int souls = 0;
    for (const auto& child : b.sim.battle().gameElementsContainer->children())
        souls += child->name() == "Soul" && child->visible();
    EXPECT_EQ(souls, 1);
}
