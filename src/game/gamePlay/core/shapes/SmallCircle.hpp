/*
 * Builds a dynamic element from one circle two blocks, or 60 px, across, centred on the body's
 * origin so that it rolls evenly.
 */
#pragma once

#include "game/gamePlay/core/shapes/ShapeBase.hpp"

namespace game {

class SmallCircle final : public ShapeBase {
public:
    SmallCircle(const Battlefield& field, std::shared_ptr<MaterialBase> material, const vo::ElementVO& record,
                std::shared_ptr<platform::MovieClip> picture)
        : ShapeBase(field, std::move(material), record, std::move(picture), b2_dynamicBody) {
        addFixture(createCircleFixture(2.0, 0.0, 0.0));
    }
};

} // namespace game
