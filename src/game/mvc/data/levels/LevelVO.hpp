#pragma once

#include <memory>

namespace game {

// A level node of the progress tree (not the level layout record of the level data).
class LevelVO final {
public:
    static std::shared_ptr<LevelVO> make() { return std::make_shared<LevelVO>(); }
    bool locked = true;
    int score = 0;  // best score
    int medal = 0;  // 0 none, 1 bronze, 2 silver, 3 gold
};

} // namespace game
