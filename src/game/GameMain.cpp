#include "game/GameMain.hpp"

#include "platform/app/App.hpp"

#include <cstdio>

namespace game {

int runBrumvale(const platform::CommandLine& options) {
    auto app = platform::App::make(options);
    if (!app->start()) {
        std::fprintf(stderr, "%s\n", app->startError().c_str());
        return app->startStatus();
    }
    return app->run();
}

} // namespace game
