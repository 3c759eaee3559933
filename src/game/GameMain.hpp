#pragma once

#include "platform/app/CommandLine.hpp"

namespace game {

// Runs the game with the parsed command line; returns the process exit status.
int runBrumvale(const platform::CommandLine& options);

} // namespace game
