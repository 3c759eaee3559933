#include "game/GameMain.hpp"

#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/services/admob/AdmobConfig.hpp"
#include "platform/app/App.hpp"

#include "platform/display/Stage.hpp"

#include <cstdint>
#include <cstdio>

namespace game {
namespace {

constexpr std::uint32_t STAGE_COLOR = 0x1E2A33;

} // namespace

int runBrumvale(const platform::CommandLine& options) {
    auto app = platform::App::make(options);
    if (!app->start()) {
        std::fprintf(stderr, "%s\n", app->startError().c_str());
        return app->startStatus();
    }
    GameVals::ASSET_ROOT = app->assetsDir();
    GameVals::applySettings(app->settings());
    AdmobConfig::applySettings(app->settings());
    // Until the start-up screens are on it, the stage shows its own colour.
    app->stage()->setColor(STAGE_COLOR);
    return app->run();
}

} // namespace game
