#pragma once

#include "game/mvc/data/tanks/TankVO.hpp"

#include <map>
#include <memory>
#include <string>

namespace game {

class TanksProvider final {
public:
    // Builds the 15 groups in garage order, each locked, and the shipped copies of the factory tanks.
    static void createTanks();
    // Model id -> a copy of the model's factory tank (model id and the 12 sets), as shipped.
    static const std::map<std::string, std::shared_ptr<TankVO>>& getTemplate();
    static void reset();
};

} // namespace game
