/*
 * Builds a dynamic element from one thin upright box, 6 by 96 px, set left of the body's origin.
 */
#pragma once

#include "game/gamePlay/core/shapes/ShapeBase.hpp"
#include "game/mvc/data/GameplayVals.hpp"

namespace game {

class FlagShape final : public ShapeBase {
public:
    FlagShape(const Battlefield& field, std::shared_ptr<MaterialBase> material, const vo::ElementVO& record,
              std::shared_ptr<platform::MovieClip> picture)
        : ShapeBase(field, std::move(material), record, std::move(picture), b2_dynamicBody) {
        addFixture(createBoxFixture(0.2, 3.2, -1.3, 0.5));
        // Replaces the energy the base constructor took from the material table.
        energy = GameplayVals::FLAG_ENERGY;
    }
};

} // namespace game
