// What a touch means: each shell kind against the ground, a wall, each block and base material and
// the soldiers; and collision damage before and after the end reports are armed.
#include "../BattleTestKit.hpp"

#include "game/gamePlay/core/ContactReports.hpp"
#include "game/gamePlay/core/ContactRules.hpp"
#include "game/gamePlay/core/bullets/BulletsFactory.hpp"
#include "game/gamePlay/utils/ShapeBaseController.hpp"

using namespace battle_test;
using game::Bullet;
using game::BulletsFactory;

namespace {

// Filled by position, both in touch() and in the table of cases, so a field added or moved here
// shifts the meaning of each of those lists. The two element flags stay false when there is no
// target.
struct Outcome {
    bool shellHit, shellWall, shellDestroy, bouncerHit, elementHit, elementDestroy;
    int bounces;
};

// One shell thrown at the target, then physics steps only (no processing pass), until it has
// touched something; the marks are read before the world acts on them.
Outcome touch(Battle& b, std::int32_t kind, const vo::ElementVO* target, platform::Point from, double angle) {
    // The level is built anew on each call, so one Battle can serve many throws without marks left
    // from the throw before.
    std::vector<vo::ElementVO> els;
    if (target) els.push_back(*target);
    EXPECT_TRUE(b.startLevel(flatLevel(els)));
    // The shot is announced to the model before the shell exists, which puts the world in the
    // state of a real shot: kind 3, for one, arms the end reports of the ground, the walls and the
    // loose elements.
    b.model().fire(kind);
    auto shell = BulletsFactory::getBullet(*b.sim.battle().battlefield, BulletsFactory::nameOf(kind), 20, angle, 0, from, kind);
    EXPECT_TRUE(shell);
    auto element = target ? b.elements().front() : nullptr;
    // Elements start asleep, and nothing before this wakes the target.
    if (element) element->bodyModel()->SetAwake(true);
    Outcome o{};
    // At most 64 steps of 1/32 s, two seconds of flight. A shell that meets nothing returns all
    // false and no bounces, which matches no expected outcome in the table, so a miss fails the
    // case.
    for (int i = 0; i < 64; ++i) {
        b.world().gamePhxWorld()->Step(1.0f / 32, 2, 2);
        o = {shell->isMarked, shell->isMarkedHitWall, shell->isMarkedDestroy, shell->bouncer_hit,
             element && element->isMarked, element && element->isMarkedDestroy, shell->bounces()};
        // Stops after the first step that leaves a trace. The contacts of that whole step are in
        // the result, which is how one touch can count two bounces.
        if (o.shellHit || o.shellWall || o.shellDestroy || o.bouncerHit || o.elementHit || o.elementDestroy || o.bounces)
            break;
    }
    return o;
}

} // namespace

TEST(ContactRules, ShellKindsAgainstEveryObstacle) {
    Battle b;
    const platform::Point above(1600, 1000);
    struct Case {
        const char* what;
        std::int32_t kind;
        int id, material, gravity;  // id -1: the ground, -2: the right wall
        Outcome expected;
    };
    //  shellHit shellWall shellDestroy bouncerHit elementHit elementDestroy bounces
    const Outcome hit{true, false, false, false, true, false, 0};
    const Outcome groundHit{true, false, false, false, false, false, 0};
    const Outcome wall{false, true, false, false, false, false, 0};
    // The same values as groundHit, but in the wood and titan cases an element is there: the
    // nuke's touch marks the shell and leaves the element unmarked.
    const Outcome nukeHit{true, false, false, false, false, false, 0};
    // A bounce shows in the count alone; the shell stays unmarked and flies on.
    const Outcome bounce{false, false, false, false, false, false, 1};
    const Outcome passThrough{true, false, false, true, true, false, 0};
    // Unlike passThrough, the element is marked for destruction instead of as hit.
    const Outcome killSoldier{true, false, false, true, false, true, 0};
    // A soldier has two fixtures, and the shell meets both in one step: two bounces.
    const Outcome kinematicGeneral{false, false, false, true, false, true, 2};
    // The outcome depends on the id as well as the material: a bouncer passes through material 0
    // as a block (id 3) but bounces off it as a base (id 100). The wall also tells the kinds
    // apart: piercing is marked as an ordinary hit, nuke and bouncer as a wall hit.
    const Case cases[] = {
        {"piercing/ground", 0, -1, 0, 0, groundHit},
        {"explosive/ground", 1, -1, 0, 0, groundHit},
        {"nuke/ground", 2, -1, 0, 0, nukeHit},
        {"bouncer/ground", 3, -1, 0, 0, bounce},
        {"piercing/wall", 0, -2, 0, 0, {true, false, false, false, false, false, 0}},
        {"nuke/wall", 2, -2, 0, 0, wall},
        {"bouncer/wall", 3, -2, 0, 0, wall},
        {"piercing/wood", 0, 3, 0, 0, hit},
        {"explosive/concrete", 1, 3, 1, 0, hit},
        {"piercing/steel", 0, 3, 2, 0, hit},
        {"explosive/titan", 1, 3, 3, 0, hit},
        {"piercing/private", 0, 1000, 0, 0, hit},
        {"nuke/wood", 2, 3, 0, 0, nukeHit},
        {"nuke/titan", 2, 3, 3, 0, nukeHit},
        {"bouncer/wood block", 3, 3, 0, 0, passThrough},
        {"bouncer/steel block", 3, 3, 2, 0, passThrough},
        {"bouncer/titan block", 3, 3, 3, 0, bounce},
        {"bouncer/wood base", 3, 100, 0, 0, bounce},
        {"bouncer/concrete base", 3, 100, 1, 0, passThrough},
        {"bouncer/steel base", 3, 100, 2, 0, passThrough},
        {"bouncer/titan base", 3, 100, 3, 0, bounce},
        {"bouncer/private", 3, 1000, 0, 0, passThrough},
        {"bouncer/major", 3, 1002, 2, 0, passThrough},
        {"bouncer/general", 3, 1003, 3, 0, killSoldier},
        {"bouncer/kinematic general", 3, 1003, 3, 1, kinematicGeneral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The target's centre is 140 px straight below the shell's start and 60 px above the
        // ground. The ground and wall cases build this record too but do not pass it on.
        vo::ElementVO target = record(c.id, c.material, 1600, 1140);
        target.gravity = c.gravity;
        Outcome o;
        // y grows downwards, so an angle of 90 sends the shell down, and 0 in the next case sends
        // it right.
        if (c.id == -1) o = touch(b, c.kind, nullptr, above, 90);
        else if (c.id == -2) o = touch(b, c.kind, nullptr, {3150, 600}, 0);
        else o = touch(b, c.kind, &target, above, 90);
        EXPECT_EQ(o.shellHit, c.expected.shellHit);
        EXPECT_EQ(o.shellWall, c.expected.shellWall);
        EXPECT_EQ(o.shellDestroy, c.expected.shellDestroy);
        EXPECT_EQ(o.bouncerHit, c.expected.bouncerHit);
        EXPECT_EQ(o.elementHit, c.expected.elementHit);
        EXPECT_EQ(o.elementDestroy, c.expected.elementDestroy);
        EXPECT_EQ(o.bounces, c.expected.bounces);
    }
}

TEST(ContactRules, TwoShellsDoNotTouch) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({})));
    b.model().fire(1);
    // Both shells start at the same point without speed, so they overlap fully in the one step
    // that follows.
    auto one = BulletsFactory::getBullet(*b.sim.battle().battlefield, "explosive", 0, 0, 0, {1600, 600}, 1);
    auto two = BulletsFactory::getBullet(*b.sim.battle().battlefield, "explosive", 0, 0, 0, {1600, 600}, 1);
    b.world().gamePhxWorld()->Step(1.0f / 32, 2, 2);
    EXPECT_FALSE(one->isMarked);
    EXPECT_FALSE(two->isMarked);
    // Only x is compared, since gravity acts along y. Positions are in units of 60 px, so the
    // tolerance is 0.006 px.
    EXPECT_NEAR(one->bodyModel()->GetPosition().x, two->bodyModel()->GetPosition().x, 1e-4)
        << "the shells pushed each other apart";
}

TEST(ContactRules, CollisionDamageCountsOnlyOnceArmedAndFromImpulseSix) {
    Battle b;
    // Two wooden boxes overlapping, so that the world holds a contact between them.
    ASSERT_TRUE(b.startLevel(flatLevel({record(3, 0, 1600, 1000), record(3, 0, 1650, 1000)})));
    auto els = b.elements();
    // Box2D does not update a contact while both of its bodies sleep, so the boxes are woken
    // before the step. They are 60 px wide with centres 50 px apart, an overlap of 10 px.
    for (auto& e : els) e->bodyModel()->SetAwake(true);
    b.world().gamePhxWorld()->Step(1.0f / 32, 2, 2);
    b2Contact* contact = nullptr;
    // Takes a contact only if both of its bodies have an owner; with several such contacts the
    // last in the list is used.
    for (b2Contact* c = b.world().gamePhxWorld()->GetContactList(); c; c = c->GetNext())
        if (game::PhysBodyOwner::of(c->GetFixtureA()->GetBody()) && game::PhysBodyOwner::of(c->GetFixtureB()->GetBody()))
            contact = c;
    ASSERT_NE(contact, nullptr);
    struct Case {
        bool armed;
        float impulse;
        double expected;
    };
    // The unarmed case has to come first, because arming is not undone between cases. The limit is
    // inclusive and the damage is the whole impulse, not the part above six: 5.9 gives 0, 6 gives
    // 6 and 9.5 gives 9.5.
    for (const Case& c : {Case{false, 50, 0}, Case{true, 5.9f, 0}, Case{true, 6, 6}, Case{true, 9.5f, 9.5}}) {
        SCOPED_TRACE(c.impulse);
        if (c.armed) game::ShapeBaseController::activateContactEndReport(b.world().gamePhxWorld()->GetBodyList());
        // Cleared for each case, so that the value read below comes from this call alone.
        for (auto& e : els) e->toRemoveEnergy = 0;
        // The rule is called directly with a chosen impulse, so the boxes need not really part.
        // Both elements of the contact are expected to take the same damage.
        game::ContactRules::endContact(contact, c.impulse);
        for (auto& e : els) EXPECT_DOUBLE_EQ(e->toRemoveEnergy, c.expected);
    }
}
