#pragma once

#include "vo/AmmoVO.hpp"
#include "vo/ElementVO.hpp"
#include "vo/TutorialItemVO.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vo {

struct GroundPoint {
    double x = 0;
    double y = 0;
};

// The layout of one level, read from the level data document. (The node of the level-progress tree
// that shares this name is another record.)
struct LevelVO {
    std::int32_t gamePlayType = 0;
    std::int32_t location = 0;   // 0 to 9
    std::string levelName;       // "F1M2L3"
    std::int32_t animation = 0;
    std::int32_t timeOfDay = 0;  // sky 0 to 4
    std::int32_t faction = 0;
    std::int32_t wind = 0;
    std::int32_t windDirection = 0;  // 0: toward the left; other: toward the right
    std::string thumbPath;
    std::int32_t direction = 0;      // 0: the tank faces right
    std::vector<ElementVO> gameElements;  // the first one places the tank
    std::vector<AmmoVO> ammo;
    TutorialItemVO tutorial;
    std::vector<GroundPoint> groundCoordinates;
};

} // namespace vo
