/*
 * Holds two helpers for preparing a mission: one adds an element's combo point to the level's
 * maximum score, the other walks the physics bodies and arms their end-contact reports. The walk
 * covers only bodies that exist when it runs.
 */
#include "game/gamePlay/utils/ShapeBaseController.hpp"

#include "game/gamePlay/core/ContactReports.hpp"
#include "game/gamePlay/core/PhysBodyOwner.hpp"
#include "game/gamePlay/core/shapes/ShapeBase.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"

namespace game {

void ShapeBaseController::addMaxComboPoints(LevelsModel& levels, const vo::ElementVO& record) {
    const auto kind = ShapeBase::kindOf(record.itemID);
    if (kind == ShapeBase::SOLDIER || (kind == ShapeBase::BLOCK && record.material != vo::ElementVO::TITAN))
        levels.addMaxScore(1);
}

void ShapeBaseController::activateContactEndReport(b2Body* first) {
    for (b2Body* body = first; body; body = body->GetNext()) {
        PhysBodyOwner* owner = PhysBodyOwner::of(body);
        // Null ground or wall pointers match nothing, as body is never null inside the loop.
        // Bodies without an owner are armed only if they are one of those two.
        const bool arm = body == GroundUtils::ground || body == GroundUtils::wall ||
                         (owner && owner->bodyOwnerKind() == PhysBodyOwner::ELEMENT && body->GetType() != b2_staticBody);
        if (!arm) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ContactReports::setEnd(f, true);
    }
}

} // namespace game
