/*
 * Connects the platform's application object to the game and runs the process. startBrumvale()
 * copies the settings, prepares the hub and puts up the loading screen; runBrumvale() wraps this
 * with starting the app, running its loop and turning the outcome into an exit status.
 */
#include "game/GameMain.hpp"

#include "Preloader.hpp"
#include "game/Game.hpp"
#include "game/mvc/events/GameEvent.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/services/firebase/FirebaseService.hpp"
#include "game/mvc/services/immersive/ImmersiveMode.hpp"
#include "game/mvc/services/admob/AdmobConfig.hpp"
#include "platform/app/App.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/Stage.hpp"

#include <cstdint>
#include <cstdio>

namespace game {
namespace {

constexpr std::uint32_t STAGE_COLOR = 0x1E2A33;

} // namespace

std::shared_ptr<Preloader> startBrumvale(const std::shared_ptr<platform::App>& app,
                                         std::shared_ptr<FirebaseService> firebase,
                                         std::shared_ptr<ImmersiveMode> immersive) {
    GameVals::ASSET_ROOT = app->assetsDir();
    GameVals::applySettings(app->settings());
    AdmobConfig::applySettings(app->settings());
    app->stage()->setColor(STAGE_COLOR);
    // The application and the start level go into the hub before the loading screen exists, so
    // start-up finds both in place.
    Game::instance().setApplication(app);
    Game::instance().startLevel = app->options().level;
    // The runtime makes the loading screen the stage's first child; everything starts from it.
    auto screen = Preloader::make(app, std::move(firebase), std::move(immersive));
    // Index 0 matters: Game::init() looks for the loading screen exactly there.
    app->stage()->menuLayer()->addChildAt(screen, 0);
    return screen;
}

int runBrumvale(const platform::CommandLine& options) {
    auto app = platform::App::make(options);
    // On failure the reason goes to stderr and the app's own status is returned, before any part
    // of the game is made.
    if (!app->start()) {
        std::fprintf(stderr, "%s\n", app->startError().c_str());
        return app->startStatus();
    }
    // Held until the end of this function, so that failure() can still be read after the loop has
    // ended.
    auto screen = startBrumvale(app);
    // Frame times are reported per state of the hub ("Menu", "GamePlay").
    std::weak_ptr<platform::App> weakApp = app;
    // Kept in a local so that it lasts as long as run(). The listener holds the app weakly and
    // does not extend its life.
    const platform::Subscription sections =
        Game::instance().addEventListener(GameEvent::GAME_STATE_CHANGED, [weakApp](platform::Event& e) {
            const auto* event = dynamic_cast<GameEvent*>(&e);
            const auto self = weakApp.lock();
            if (!event || !self) return;
            const auto* state = event->valueAs<std::string>();
            // When the hub has no state there is no string in the event, and the section name
            // becomes empty.
            self->setFrameSection(state ? *state : std::string());
        });
    const int status = app->run();
    if (status != 0 && !screen->failure().empty()) std::fprintf(stderr, "brumvale: %s\n", screen->failure().c_str());
    return status;
}

void resetGameProcess() {
    // Every process-wide holder of the platform and the game registers its own reset.
    platform::ResetRegistry::resetAll();
}

} // namespace game
