#pragma once

#include "platform/app/CommandLine.hpp"

#include <memory>

namespace platform {
class App;
}

namespace game {

class FirebaseService;
class ImmersiveMode;
class Preloader;

// Runs the game with the parsed command line; returns the process exit status.
int runBrumvale(const platform::CommandLine& options);

// Puts the game on a started App: the packaged assets' folder, the settings, the mixer, and the
// loading screen as the stage's first child (which starts everything). Answers the loading screen.
// The analytics service and the full-screen switch default to the local one configured by the settings.
std::shared_ptr<Preloader> startBrumvale(const std::shared_ptr<platform::App>& app,
                                         std::shared_ptr<FirebaseService> firebase = nullptr,
                                         std::shared_ptr<ImmersiveMode> immersive = nullptr);

// Puts every process-wide piece that a boot of the game fills back to its start, so that one
// process (a test or a benchmark) can boot the game many times.
void resetGameProcess();

} // namespace game
