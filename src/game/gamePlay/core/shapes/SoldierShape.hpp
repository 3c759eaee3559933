/*
 * Builds a dynamic body from a circle 2.5 blocks across and a box of 1.5 by 3 blocks, whose offset
 * makes it reach from y -1 to 2.
 */
#pragma once

#include "game/gamePlay/core/shapes/ShapeBase.hpp"

namespace game {

class SoldierShape final : public ShapeBase {
public:
    SoldierShape(const Battlefield& field, std::shared_ptr<MaterialBase> material, const vo::ElementVO& record,
                 std::shared_ptr<platform::MovieClip> picture)
        : ShapeBase(field, std::move(material), record, std::move(picture), b2_dynamicBody) {
        addFixture(createCircleFixture(2.5, 0.0, 0.0));
        addFixture(createBoxFixture(1.5, 3.0, 0.0, 0.5));
    }
};

} // namespace game
