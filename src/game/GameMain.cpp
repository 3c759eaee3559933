#include "game/GameMain.hpp"

namespace game {

int runBrumvale(int, char**) {
    return 0;
}

} // namespace game
