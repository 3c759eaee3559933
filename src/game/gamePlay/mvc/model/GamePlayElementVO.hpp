#pragma once

#include "platform/display/Sprite.hpp"
#include "vo/ElementVO.hpp"

#include <memory>

namespace game {

class ShapeBase;

// One live bunker element in the registry.
struct GamePlayElementVO {
    std::shared_ptr<platform::Sprite> body;  // the element's display container
    vo::ElementVO elementVO;
    std::shared_ptr<ShapeBase> physShape;
};

} // namespace game
