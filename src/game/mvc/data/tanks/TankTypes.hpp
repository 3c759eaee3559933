#pragma once

#include "game/mvc/data/tanks/TankVO.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The factory tank of each of the 15 models, built on first use; the same object every time.
class TankTypes final {
public:
    // The shared factory tank; nullptr for a name that is not a model id.
    static std::shared_ptr<TankVO> getTank(const std::string& modelId);
    static bool isModelId(const std::string& name);
    // The 15 model ids in the order of the model table.
    static const std::vector<std::string>& modelIds();
    static void reset();
};

} // namespace game
