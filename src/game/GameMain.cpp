#include "game/GameMain.hpp"

#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/services/admob/AdmobConfig.hpp"
#include "platform/app/App.hpp"

#include <cstdio>

namespace game {

int runBrumvale(const platform::CommandLine& options) {
    auto app = platform::App::make(options);
    if (!app->start()) {
        std::fprintf(stderr, "%s\n", app->startError().c_str());
        return app->startStatus();
    }
    GameVals::ASSET_ROOT = app->assetsDir();
    GameVals::applySettings(app->settings());
    AdmobConfig::applySettings(app->settings());
    return app->run();
}

} // namespace game
