#pragma once

namespace game {

// Runs the game with the process arguments; returns the process exit status.
int runBrumvale(int argc, char** argv);

} // namespace game
