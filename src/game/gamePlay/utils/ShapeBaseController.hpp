#pragma once

#include "vo/ElementVO.hpp"

#include <box2d/box2d.h>

namespace game {

class LevelsModel;

class ShapeBaseController final {
public:
    // The combo point of the maximum score: 1 for a soldier and for a block not of titan.
    static void addMaxComboPoints(LevelsModel& levels, const vo::ElementVO& record);
    // Switches end-contact reports on for the ground, the walls and every non-static element body,
    // walking the body list from `first`.
    static void activateContactEndReport(b2Body* first);
};

} // namespace game
