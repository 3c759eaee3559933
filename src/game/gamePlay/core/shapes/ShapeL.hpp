/*
 * Builds a dynamic L from two boxes on one body: an upright of 1 by 3 blocks and a single block
 * beside it, both ending at y 1.5.
 */
#pragma once

#include "game/gamePlay/core/shapes/ShapeBase.hpp"

namespace game {

class ShapeL final : public ShapeBase {
public:
    ShapeL(const Battlefield& field, std::shared_ptr<MaterialBase> material, const vo::ElementVO& record,
           std::shared_ptr<platform::MovieClip> picture)
        : ShapeBase(field, std::move(material), record, std::move(picture), b2_dynamicBody) {
        addFixture(createBoxFixture(1.0, 3.0, 0.5, 0.0));
        addFixture(createBoxFixture(1.0, 1.0, -0.5, 1.0));
    }
};

} // namespace game
