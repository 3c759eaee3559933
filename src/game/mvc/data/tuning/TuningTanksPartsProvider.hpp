#pragma once

#include <map>
#include <string>

namespace game {

// Model id -> editor-library clip class of the model's part libraries (customisable models only).
class TuningTanksPartsProvider final {
public:
    using Table = std::map<std::string, std::string>;
    static void initialize();
    static const Table& tankModels();
    static const Table& pivots();
    static const Table& wheels();
    static const Table& cannons();
    static const Table& hulls();
    static const Table& towers();
    static const Table& tracks();
    static void reset();
};

} // namespace game
