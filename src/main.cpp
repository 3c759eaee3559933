#include "game/GameMain.hpp"

int main(int argc, char** argv) {
    return game::runBrumvale(argc, argv);
}
