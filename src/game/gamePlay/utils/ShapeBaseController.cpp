#include "game/gamePlay/utils/ShapeBaseController.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/core/ContactReports.hpp"
#include "game/gamePlay/core/PhysBodyOwner.hpp"
#include "game/gamePlay/core/shapes/ShapeBase.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"

namespace game {

void ShapeBaseController::addMaxComboPoints(const vo::ElementVO& record) {
    GpuGamePlay* root = GpuGamePlay::current();
    if (!root) return;
    const auto kind = ShapeBase::kindOf(record.itemID);
    if (kind == ShapeBase::SOLDIER || (kind == ShapeBase::BLOCK && record.material != vo::ElementVO::TITAN))
        root->levelsModel->addMaxScore(1);
}

void ShapeBaseController::activateContactEndReport(b2Body* first) {
    for (b2Body* body = first; body; body = body->GetNext()) {
        PhysBodyOwner* owner = PhysBodyOwner::of(body);
        const bool arm = body == GroundUtils::ground || body == GroundUtils::wall ||
                         (owner && owner->bodyOwnerKind() == PhysBodyOwner::ELEMENT && body->GetType() != b2_staticBody);
        if (!arm) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ContactReports::setEnd(f, true);
    }
}

} // namespace game
