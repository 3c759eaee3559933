/*
 * Builds a static element from one box of 15 by 3 blocks, 450 by 90 px, centred on the body's
 * origin.
 */
#pragma once

#include "game/gamePlay/core/shapes/ShapeBase.hpp"

namespace game {

class BigBase3 final : public ShapeBase {
public:
    BigBase3(const Battlefield& field, std::shared_ptr<MaterialBase> material, const vo::ElementVO& record,
             std::shared_ptr<platform::MovieClip> picture)
        : ShapeBase(field, std::move(material), record, std::move(picture), b2_staticBody) {
        addFixture(createBoxFixture(15.0, 3.0, 0.0, 0.0));
    }
};

} // namespace game
