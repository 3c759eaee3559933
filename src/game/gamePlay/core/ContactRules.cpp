/*
 * Decides what a touch means and leaves marks on the shell and the element involved. Beginning
 * contacts go through beginContact, which finds the one shell of the pair and lets shellRules
 * choose between blocking, bouncing and passing through. Ending contacts go through endContact,
 * which handles wall touches and turns hard impacts into pending energy loss. Both keep no state
 * of their own; what they know comes from the fixtures, their bodies' owners and the element
 * record.
 */
#include "game/gamePlay/core/ContactRules.hpp"

#include "game/gamePlay/core/ContactReports.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/PhysBodyOwner.hpp"
#include "game/gamePlay/core/bullets/Bullet.hpp"
#include "game/gamePlay/core/shapes/ShapeBase.hpp"
#include "game/mvc/data/GameplayVals.hpp"

#include <algorithm>

namespace game {

namespace {

int groupOf(const b2Fixture* f) { return f->GetFilterData().groupIndex; }

// The cast rests on the owner's kind, so a body with no owner, or with an element as owner, gives
// nullptr.
Bullet* shellOf(const b2Fixture* f) {
    PhysBodyOwner* owner = PhysBodyOwner::of(f->GetBody());
    return owner && owner->bodyOwnerKind() == PhysBodyOwner::SHELL ? static_cast<Bullet*>(owner) : nullptr;
}

ShapeBase* elementOf(const b2Fixture* f) {
    PhysBodyOwner* owner = PhysBodyOwner::of(f->GetBody());
    return owner && owner->bodyOwnerKind() == PhysBodyOwner::ELEMENT ? static_cast<ShapeBase*>(owner) : nullptr;
}

// The shell rules; true disables the contact.
bool shellRules(Bullet& shell, const b2Fixture* other) {
    const int G = groupOf(other);
    const b2Body* otherBody = other->GetBody();
    const std::int32_t type = std::int32_t(otherBody->GetType());
    if (shell.isNuke()) {
        if (G == GameplayVals::WALLS_INDEX) {
            shell.markDestroyHitWall();
            return false;
        }
        // Disabling the contact keeps the nuke from being pushed back by what it hit; the walls,
        // above, stay solid.
        shell.markHit(G, type);
        return true;
    }
    if (G != GameplayVals::BUNKER_INDEX) {
        if (shell.isBouncer()) {
            if (G == GameplayVals::GROUND_INDEX) shell.doBounce(G);
            else if (G == GameplayVals::WALLS_INDEX) shell.markDestroyHitWall();
        } else {
            shell.markHit(G);
        }
        return false;
    }
    ShapeBase* element = elementOf(other);
    if (!element) {
        // A live-group body that is no element: treated as a plain obstacle.
        if (!shell.isBouncer()) shell.markHit(G, type);
        return false;
    }
    const vo::ElementVO& record = element->elementVO();
    const auto kind = ShapeBase::kindOf(record.itemID);
    if (shell.isBouncer()) {
        // A material other than 3 lets the bouncer through and marks the element hit, except a
        // BASE of material 0, which it bounces off without marking the element.
        if (record.material != 3) {
            if (kind == ShapeBase::BASE && record.material == 0) {
                shell.doBounce(1);
                return false;
            }
            // With a kinematic body only the element is marked hit; the bouncer gets no hit mark.
            if (otherBody->GetType() != b2_kinematicBody) shell.markHit(1, type);
            shell.bouncer_hit = true;
            element->markHit();
            return true;
        }
        // Material 3 is a solid obstacle except for a SOLDIER, which is marked for destruction and
        // passed through.
        if (kind == ShapeBase::SOLDIER) {
            if (otherBody->GetType() == b2_kinematicBody) shell.doBounce(1);
            else shell.markHit(1, type);
            shell.bouncer_hit = true;
            element->markDestroy();
            return true;
        }
        shell.doBounce(1);
        return false;
    }
    element->markHit();
    shell.markHit(1, type);
    return false;
}

} // namespace

void ContactRules::install(GameWorld& world) {
    world.contactListener().setBeginRule(&ContactRules::beginContact);
    world.contactListener().setEndRule(&ContactRules::endContact);
}

bool ContactRules::beginContact(b2Contact* contact) {
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    const bool aShell = groupOf(a) == GameplayVals::BULLET_INDEX;
    const bool bShell = groupOf(b) == GameplayVals::BULLET_INDEX;
    if (aShell && bShell) return true;
    if (!aShell && !bShell) return false;
    const b2Fixture* shellFixture = aShell ? a : b;
    Bullet* shell = shellOf(shellFixture);
    // A shell that is already over keeps its contact enabled but sets no further marks.
    if (!shell || shell->retired() || shell->ended()) return false;
    return shellRules(*shell, aShell ? b : a);
}

void ContactRules::endContact(b2Contact* contact, float maxNormalImpulse) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // Only touches between two fixtures that both report their ends count.
    if (!ContactReports::has(a, ContactReports::END) || !ContactReports::has(b, ContactReports::END)) return;
    // Either fixture can be the wall. The return keeps a wall touch from also costing energy,
    // however large its impulse.
    for (auto [wall, other] : {std::pair{b, a}, std::pair{a, b}}) {
        if (groupOf(wall) != GameplayVals::WALLS_INDEX) continue;
        contact->SetEnabled(false);
        if (ShapeBase* e = elementOf(other)) e->markDestroyHitWall();
        else if (Bullet* s = shellOf(other)) s->markDestroyHitWall();
        return;
    }
    // Both sides are tested, so two bunker elements knocking together are each marked with the
    // full impulse. With a limit of 10, an impulse of 5 would count and 4.9 would not.
    if (maxNormalImpulse >= GameplayVals::REMOVE_ENERGY_LIMIT / 2) {
        for (b2Fixture* f : {b, a})
            if (groupOf(f) == GameplayVals::BUNKER_INDEX)
                if (ShapeBase* e = elementOf(f)) e->markRemoveEnergy(maxNormalImpulse);
    }
}

} // namespace game
