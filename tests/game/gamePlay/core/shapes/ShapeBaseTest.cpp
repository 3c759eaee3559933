/*
 * Checks how a level element loses energy, is destroyed and pays for both. Most cases put one
 * element on flat ground, collect the score changes that the model sends out, then damage, hit or
 * mark the element directly instead of firing at it. Direct calls such as removeEnergy act at
 * once, while marks and emptied elements wait for a processing pass, which is why some cases start
 * the world and run frames first. Payments are compared as pairs in the order they arrive.
 */
#include "../../BattleTestKit.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace battle_test;
using game::GamePlayEvent;
using game::ShapeBase;
using Pay = std::pair<double, double>;

namespace {

// Collects the score changes of a model. The listener captures this, so the object must not be
// copied or moved while it is subscribed; create it after the level has started to leave out what
// happens during the start.
struct Payments {
    std::vector<Pay> paid;
    platform::Subscription sub;
    explicit Payments(game::GamePlayModel& model) {
        sub = model.addEventListener(GamePlayEvent::SCORE_CHANGE, [this](platform::Event& e) {
            const auto* v = e.dataAs<std::vector<double>>();
            paid.emplace_back((*v)[0], (*v)[1]);
        });
    }
};

// One element of the given kind on flat ground, built and standing still.
std::shared_ptr<ShapeBase> single(Battle& b, std::int32_t id, std::int32_t material, double y = 1100) {
    // Null when the level can't be started or has no elements.
    if (!b.startLevel(flatLevel({record(id, material, 1600, y)}))) return nullptr;
    auto all = b.elements();
    return all.empty() ? nullptr : all.front();
}

} // namespace

TEST(ShapeBaseBookkeeping, EnergyLossPaysOneDamageWhileEnergyIsLeft) {
    struct Case {
        const char* what;
        std::int32_t id, material;
        std::vector<double> losses;
        std::vector<Pay> paid;     // the damage payments, in order
        double energyAfter;
        int frameAfter;            // picture frame after the losses
    };
    // A loss that leaves energy pays a fixed damage value, whatever its size: concrete gets (2, 2)
    // per loss and ends at 20 - 18 = 2. Wood's damage value is 0 but the payment is still sent. No
    // payment follows when the energy reaches 0, nor for the private left with 0.5, an amount that
    // counts as emptied.
    const std::vector<Case> cases = {
        {"concrete 20 loses 6, 6, 6", 3, 1, {6, 6, 6}, {{2, 2}, {2, 2}, {2, 2}}, 2, 2},
        {"steel 30 loses 6", 3, 2, {6}, {{2, 2}}, 24, 4},
        {"wood 10 loses 6: a payment of nothing", 0, 0, {6}, {{0, 0}}, 4, 0},
        {"wood 10 loses exactly 10: no payment", 0, 0, {10}, {}, 0, 0},
        {"private at 1 loses 0.5: no payment, same frame", 1000, 0, {0.5}, {}, 0.5, 0},
        {"titan keeps its energy", 3, 3, {50, 5000}, {}, 1000000, 6},
        {"a base never loses energy", 100, 1, {6}, {}, 20, 1},
        {"a flag never loses energy", 10000, 0, {6}, {}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle b;
        auto e = single(b, c.id, c.material);
        ASSERT_TRUE(e);
        Payments pay(b.model());
        for (double loss : c.losses) e->removeEnergy(loss);
        EXPECT_EQ(pay.paid, c.paid);
        EXPECT_DOUBLE_EQ(e->energy, c.energyAfter);
        EXPECT_EQ(e->picture()->currentFrame(), c.frameAfter);
        // Even at energy 0 the element still stands here: removeEnergy doesn't destroy it, and no
        // processing pass has run.
        EXPECT_FALSE(e->destroyed());
    }
}

TEST(ShapeBaseBookkeeping, DestructionNetsExactlyTheDestroyValue) {
    Battle b;
    auto e = single(b, 3, 1);  // concrete: destroy value 4 and 4
    ASSERT_TRUE(e);
    Payments pay(b.model());
    for (int i = 0; i < 3; ++i) e->removeEnergy(6);
    e->destroyAtOnce();
    ASSERT_EQ(pay.paid.size(), 4u);
    // The final payment takes back what the damage paid too much: three losses gave 3 x 2 = 6, the
    // destroy value is 4, so -2 is sent. The sum is the same however often the element was damaged
    // before.
    EXPECT_EQ(pay.paid.back(), Pay(-2, -2));
    EXPECT_TRUE(e->destroyed());
    EXPECT_TRUE(b.sim.battle().gamePlayElementsModel->gamePlayElements().empty());
    // The body still exists after the destruction, but it is disabled and moved to filter group
    // 10, so it takes no further part in collisions.
    EXPECT_FALSE(e->bodyModel()->IsEnabled());
    EXPECT_EQ(e->bodyModel()->GetFixtureList()->GetFilterData().groupIndex, 10);
    EXPECT_EQ(e->bodyContainer()->alpha(), 0.0f);
}

TEST(ShapeBaseBookkeeping, EmptiedElementGoesAfterTheWorldStepDelay) {
    // 0.99 x 10 world steps of 1/30 s: 0.33 s; after a bouncer 0.25 x 10: 1/12 s.
    struct Case {
        std::int32_t shell;
        int framesBefore;  // frames after the request during which it still stands
    };
    // 0.33 s is 9.9 frames, so the element stands for 9 frames and goes on the 10th. After a
    // bouncer 1/12 s is 2.5 frames: it stands for 2 and goes on the 3rd.
    for (const Case& c : {Case{0, 9}, Case{1, 9}, Case{3, 2}}) {
        SCOPED_TRACE(c.shell);
        Battle b;
        auto e = single(b, 0, 0);
        ASSERT_TRUE(e);
        // The delay depends on the kind of shell fired last, which is set directly here so that no
        // real shell can disturb the element.
        b.world().fired_bullet_type_id = c.shell;
        b.world().startWorld();
        e->energy = 0.5;
        b.sim.runFrames(1);  // the processing pass asks for the destruction
        b.sim.runFrames(std::uint64_t(c.framesBefore));
        EXPECT_FALSE(e->destroyed());
        b.sim.runFrames(1);
        EXPECT_TRUE(e->destroyed());
    }
}

TEST(ShapeBaseBookkeeping, DirectHitsAndDestroyRequests) {
    {
        SCOPED_TRACE("titan hit: mark cleared, nothing else");
        Battle b;
        auto e = single(b, 3, 3);
        e->markHit();
        // The mark is handled while the world runs, so without this call it would stay set.
        b.world().startWorld();
        b.sim.runFrames(3);
        EXPECT_FALSE(e->isMarked);
        EXPECT_FALSE(e->destroyed());
        EXPECT_EQ(e->energy, 1000000);
    }
    {
        SCOPED_TRACE("base hit: never destroyed");
        Battle b;
        auto e = single(b, 106, 0);
        Payments pay(b.model());
        e->hit();
        e->removeEnergy(1000, true);
        b.sim.runFrames(3);
        EXPECT_FALSE(e->destroyed());
        EXPECT_TRUE(pay.paid.empty());
    }
    {
        SCOPED_TRACE("flag: no energy loss destroys it, a direct hit does");
        Battle b;
        auto e = single(b, 10000, 0);
        Payments pay(b.model());
        e->removeEnergy(1000, true);
        b.sim.runFrames(2);
        EXPECT_FALSE(e->destroyed());
        e->hit();
        b.sim.runFrames(1);
        EXPECT_TRUE(e->destroyed());
        // The energy loss sends a payment of nothing and leaves the flag standing; the destroy
        // value follows with the direct hit.
        EXPECT_EQ(pay.paid, (std::vector<Pay>{{0, 0}, {2, 2}}));
    }
    {
        SCOPED_TRACE("two destroy requests pay once");
        Battle b;
        auto e = single(b, 1000, 0);
        Payments pay(b.model());
        std::vector<int> killed;
        auto sub = b.model().addEventListener(GamePlayEvent::ZOMBIE_KILLED, [&](platform::Event& ev) {
            killed.push_back(*ev.dataAs<std::int32_t>());
        });
        e->destroy(0);
        e->destroy(0.25);
        b.sim.runFrames(5);
        EXPECT_TRUE(e->destroyed());
        EXPECT_EQ(pay.paid, (std::vector<Pay>{{500, 100}}));
        // The event carries the soldier's rank number, 0 for the element with id 1000.
        EXPECT_EQ(killed, std::vector<int>{0});
    }
    {
        SCOPED_TRACE("wall mark: a soldier killed silently still pays");
        Battle b;
        auto e = single(b, 1000, 0);
        Payments pay(b.model());
        e->markDestroyHitWall();
        b.world().startWorld();
        b.sim.runFrames(1);
        EXPECT_TRUE(e->destroyed());
        EXPECT_EQ(pay.paid, (std::vector<Pay>{{500, 100}}));
        // The picture is taken out of its parent altogether, unlike after destroyAtOnce, where the
        // container is made transparent.
        EXPECT_EQ(e->bodyContainer()->parent(), nullptr);
    }
}

TEST(ShapeBaseBookkeeping, KinematicSoldierMarkedForDestructionTurnsDynamic) {
    Battle b;
    vo::ElementVO r = record(1000, 0, 1600, 600);
    r.gravity = 1;
    ASSERT_TRUE(b.startLevel(flatLevel({r})));
    auto e = b.elements().front();
    EXPECT_EQ(e->bodyModel()->GetType(), b2_kinematicBody);
    e->markDestroy();
    // A kinematic body ignores gravity and impacts. As a dynamic one the soldier can fall and be
    // thrown about.
    EXPECT_EQ(e->bodyModel()->GetType(), b2_dynamicBody);
}

TEST(ShapeBaseBookkeeping, MaterialsSetThePhysics) {
    // Steel is lighter than concrete; a general weighs like titan, a private like wood.
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 1, 1000, 1100), record(3, 2, 1200, 1100), record(1000, 0, 1400, 1100),
                                        record(1003, 3, 1600, 1100)})));
    auto e = b.elements();
    // The indices below rely on the elements coming in the order of their records: concrete,
    // steel, private, general.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_LT(e[1]->bodyModel()->GetMass(), e[0]->bodyModel()->GetMass());
    EXPECT_FLOAT_EQ(e[2]->bodyModel()->GetFixtureList()->GetDensity(), 0.4f);
    EXPECT_FLOAT_EQ(e[3]->bodyModel()->GetFixtureList()->GetDensity(), 1.0f);
    EXPECT_DOUBLE_EQ(e[2]->energy, e[3]->energy);
}
