#pragma once

#include "platform/core/CallHandle.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class App;
class EditorClip;
class RuntimeTimer;
class TextField;
} // namespace platform

namespace game {

class FirebaseService;
class ImmersiveMode;
class OfflineStorage;

// The loading screen and the app's entry: the first child of the stage for the whole run. It sets
// the build switches and opens the player record, then, on the stage, measures the device, shows
// the logo for 3 s while the services start, shows the loading clip, creates the battle renderer
// 200 ms later, loads the sound library and creates the game class; afterwards it hosts the
// screens.
class Preloader final : public platform::Sprite {
public:
    static constexpr double LOGO_MS = 3000;
    static constexpr double LOADING_TIMER_MS = 200;
    static constexpr float BAR_WIDTH = 180;
    static inline const std::string CRASH = "Crash from Preloader";

    // `app` is the running application (window or headless); the services default to the local ones.
    static std::shared_ptr<Preloader> make(std::shared_ptr<platform::App> app,
                                           std::shared_ptr<FirebaseService> firebase = nullptr,
                                           std::shared_ptr<ImmersiveMode> immersive = nullptr);
    ~Preloader() override;

    // The loading clip `QuillmarkPreloader` (from the logo's end until the packaged assets are in).
    std::shared_ptr<platform::EditorClip> preloader;
    // The logo `StartLogoSepia` while it shows.
    std::shared_ptr<platform::EditorClip> sepia_logo_mc;
    platform::CallHandle logoVideoTimeoutUID;
    std::shared_ptr<platform::RuntimeTimer> loadingTimer;
    platform::Rectangle viewPort;
    std::shared_ptr<OfflineStorage> offlineStorage;

    // Runs once, when the screen is on the stage.
    void init();
    // The sound library's progress: the bar is loaded / total of its width.
    void loadingProgress(std::uint64_t bytesLoaded, std::uint64_t bytesTotal);
    // The sound library's completion: the game class is created and added.
    void startupGame();

    // The app was invoked with arguments (a notification opened it): logged, the payload parsed and
    // ignored.
    void onInvoke(const std::vector<std::string>& arguments);

    // Start-up cannot go on: the message is logged and shown; a headless run ends with status 1.
    void fail(const std::string& message);
    const std::string& failure() const { return _failure; }

    FirebaseService& firebase() const { return *_firebase; }
    const std::shared_ptr<FirebaseService>& firebaseService() const { return _firebase; }

    // What the log names as the moment of a start-up step: seconds on the runtime clock.
    static std::string clockText();

private:
    Preloader(std::shared_ptr<platform::App> app, std::shared_ptr<FirebaseService> firebase,
              std::shared_ptr<ImmersiveMode> immersive);
    void construct();
    void loadEmbeddedLibrary();
    void detectDeviceSize();
    // The landscape size of the device, as the device measurement reads it.
    std::pair<double, double> measuredSize();
    void showLogo();
    void startServices();
    void showPreloader();
    void loadingTick();

    std::weak_ptr<platform::App> _app;
    std::shared_ptr<FirebaseService> _firebase;
    std::shared_ptr<ImmersiveMode> _immersive;
    platform::Subscription _addedToStage;
    platform::Subscription _tick;
    std::shared_ptr<platform::TextField> _failureText;
    std::string _failure;
    bool _initDone = false;
    bool _invokeListening = false;
};

} // namespace game
