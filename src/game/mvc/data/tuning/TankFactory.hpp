#pragma once

namespace game {

// Builder of tank pictures from the editor's part libraries. This holds its start-up step: filling
// the part-library tables that the picture builders read.
class TankFactory {
public:
    static void initialize();
};

} // namespace game
