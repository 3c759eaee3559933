/*
 * Carries the start-up from the first picture to the running game. Making the screen prepares the
 * build values, the store and the timer; reaching the stage loads the first pictures, measures the
 * device, shows the logo and starts the services. From there each stage hands on to the next by
 * callback: the logo's timeout shows the loading clip and starts the timer, its tick builds the
 * battle renderer and loads the sounds, and the loaded sounds bring in the game sprite. Callbacks
 * that reach back to the screen hold it weakly, and reported errors end in one method that shows
 * the message.
 */
#include "Preloader.hpp"

#include "BrumvaleGame.hpp"
#include "cfg/loaders/AssetsLoader.hpp"
#include "cfg/loaders/CoreAssetsLoader.hpp"
#include "game/Game.hpp"
#include "game/GpuRenderer.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/services/OfflineStorage.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/services/firebase/LocalFirebase.hpp"
#include "game/mvc/services/immersive/ImmersiveMode.hpp"
#include "keyboard/VirtualKeyBoard.hpp"
#include "platform/app/App.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/RuntimeTimer.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/text/BitmapFont.hpp"
#include "platform/text/TextField.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace game {

using platform::Log;
namespace fs = std::filesystem;

namespace {

// Classes the loading screen creates by name.
const std::map<std::string, std::function<std::shared_ptr<platform::DisplayObject>()>>& classesByName() {
    // Built once, on the first call. A name that is not a key here makes startupGame fail, so the
    // key and the name it looks up have to change together.
    static const std::map<std::string, std::function<std::shared_ptr<platform::DisplayObject>()>> classes = {
        {"BrumvaleGame", [] { return BrumvaleGame::make(); }},
    };
    return classes;
}

// Reads the bytes as stored, without newline translation. A file that cannot be opened throws, and
// during start-up that reaches the catch in init and becomes the failure message.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The description the battle renderer reports: the window's SDL renderer, or for a headless run
// the settings' stand-in (an accelerated one unless the settings say otherwise).
std::string driverDescription(const platform::App& app) {
    // The tests run left to right, so the SDL renderer is asked for only when there is a renderer
    // to ask.
    if (app.headless() || !app.renderer() || !app.renderer()->sdlRenderer()) {
        std::string info = app.settings().getString(platform::Settings::RENDERER_DRIVER_INFO);
        return info.empty() ? "headless (accelerated)" : info;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(app.renderer()->sdlRenderer(), &info) != 0) return "unknown";
    std::string name = info.name ? info.name : "unknown";
    // The suffix marks a software renderer whose name does not say so: "software" stays as it is,
    // while a flagged "abc" becomes "abc (software)".
    if ((info.flags & SDL_RENDERER_SOFTWARE) && name.find("software") == std::string::npos) name += " (software)";
    return name;
}

} // namespace

// Made in two steps because construct calls shared_from_this, which works only once a shared_ptr
// owns the object; inside the constructor it would throw.
std::shared_ptr<Preloader> Preloader::make(std::shared_ptr<platform::App> app, std::shared_ptr<FirebaseService> firebase,
                                           std::shared_ptr<ImmersiveMode> immersive) {
    auto screen = std::shared_ptr<Preloader>(new Preloader(std::move(app), std::move(firebase), std::move(immersive)));
    screen->construct();
    return screen;
}

// The app is copied into _app, not moved, because the body still reads its settings. Both services
// are non-null afterwards, and the other methods use them without a check.
Preloader::Preloader(std::shared_ptr<platform::App> app, std::shared_ptr<FirebaseService> firebase,
                     std::shared_ptr<ImmersiveMode> immersive)
    : _app(app), _firebase(std::move(firebase)), _immersive(std::move(immersive)) {
    setName("Preloader");
    if (!_firebase) {
        // Static, so that these default settings outlive any service built on them.
        static const platform::Settings none;
        _firebase = std::make_shared<LocalFirebase>(app ? app->settings() : none);
    }
    if (!_immersive) _immersive = std::make_shared<ImmersiveMode>();
}

Preloader::~Preloader() { logoVideoTimeoutUID.cancel(); }

std::string Preloader::clockText() {
    char text[32];
    // Three decimals of a second: 3200 ms gives "3.200 s". Longer text would be cut to the buffer,
    // not overrun it.
    std::snprintf(text, sizeof text, "%.3f s", platform::RuntimeClock::instance().elapsedMilliseconds() / 1000.0);
    return text;
}

// Runs before the screen has a stage. The device name set here is tested later by init and
// measuredSize, so it has to be in place before either runs.
void Preloader::construct() {
    // 1. Build switches.
    GameVals::VERSION_RELEASE = true;
    GameVals::VERSION_TEST = false;
    GameVals::VERSION_STAGE = false;
    GameVals::GAME_VERSION = "0.69.28";
    GameVals::DEVICE = "android";
    GameVals::ENV = "android";
    // 2. The player record's local store, loaded or created through the storage facade.
    auto app = _app.lock();
    // Without an app there is no profile folder: the storage facade is not initialised here, and
    // the remaining steps still run.
    if (app) {
        offlineStorage = std::make_shared<OfflineStorage>(platform::LocalStore::make(app->profileDir()), false);
        StorageServiceProvider::init(offlineStorage);
    }
    // 3. The loading timer; then wait for the stage.
    loadingTimer = platform::RuntimeTimer::make(LOADING_TIMER_MS, 0);
    std::weak_ptr<Preloader> weak = std::static_pointer_cast<Preloader>(shared_from_this());
    _addedToStage = addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, [weak](platform::Event&) {
        if (auto self = weak.lock()) self->init();
    });
}

void Preloader::init() {
    // The stage listener stays subscribed, so a second arrival on a stage calls this again; the
    // flag prevents a second tick listener, logo and start of the services.
    if (_initDone) return;
    _initDone = true;
    try {
        auto app = _app.lock();
        platform::Stage* onStage = stage();
        // 1. Full screen: immersive where the device has it, else full-screen interactive.
        if (GameVals::DEVICE == "android") {
            // The stage is given before support is asked for, and both come before
            // loadEmbeddedLibrary and detectDeviceSize, which take their size from the immersive
            // mode when it is supported.
            _immersive->setStage(onStage);
            if (_immersive->isSupported()) _immersive->enable();
        }
        // 2. The loading timer's tick.
        std::weak_ptr<Preloader> weak = std::static_pointer_cast<Preloader>(shared_from_this());
        _tick = loadingTimer->addEventListener(platform::RuntimeTimer::TIMER, [weak](platform::Event&) {
            if (auto self = weak.lock()) self->loadingTick();
        });
        // 3. The stage is laid out in device pixels from the top left; the pictures the app carries
        // for its first screens are made ready.
        loadEmbeddedLibrary();
        // 4. The on-screen keyboard.
        VirtualKeyBoard::getInstance().init(*this, [] {
            // Passed as a function because detectDeviceSize sets these values only in the next
            // step; numbers copied here would be the ones from before the measurement.
            return DeviceSize{GameplayVals::DEVICE_WIDTH, GameplayVals::DEVICE_HEIGHT, GameplayVals::DEVICE_SCALE_X,
                              GameplayVals::DEVICE_SCALE_Y};
        });
        // 5. Device metrics.
        detectDeviceSize();
        // 6. The logo, for 3 s.
        showLogo();
        // 7. Analytics and messaging, while the logo plays.
        startServices();
        (void)app;
    } catch (const std::exception& e) {
        // Catches what the steps above throw directly, such as an unreadable atlas or a missing
        // logo clip. The timer tick and the logo timeout run later, outside this try.
        fail(CRASH + ": " + e.what());
    }
}

// Has to run before showLogo, which creates its clip from this library, and before any failure
// text, which is drawn in the BrumvaleText font registered here.
void Preloader::loadEmbeddedLibrary() {
    const fs::path root = GameVals::ASSET_ROOT;
    const auto& library = platform::ClipLibrary::shared();
    // The clip library is shared, so it may already hold the folder's clips; one known class
    // stands for the whole folder.
    if (!library->hasClass("QuillmarkPreloader")) library->loadFolder((root / "clips").string());
    platform::AssetManager& manager = platform::AssetManager::instance();
    // The first screens draw from the pictures of the scale the assets load at (the device is not
    // measured yet: its size is read here the way it will be).
    const auto [width, height] = measuredSize();
    std::error_code ec;
    // Double size needs both a picture scale of 2 for this device and the gpu/scale2 folder. With
    // the error code passed in, a missing folder reads as false instead of throwing.
    const bool doubled = cfg::AssetsLoader::pictureScale(width / GameplayVals::X_STAGE_WIDTH,
                                                         height / GameplayVals::X_STAGE_HEIGHT) == 2 &&
                         fs::is_directory(root / "gpu/scale2", ec);
    std::string error;
    auto atlas = doubled ? platform::TextureAtlas::load((root / "gpu/scale2/Startup.xml").string(), 2.0f, error)
                         : platform::TextureAtlas::load((root / "gpu/scale1/Startup.xml").string(), 1.0f, error);
    if (!atlas) throw std::runtime_error("the start-up pictures cannot be read: " + error);
    manager.addTextureAtlas("Startup", atlas);
    for (const char* name : {"BrumvaleDisplay", "BrumvaleText"}) {
        // The fonts follow the choice made for the atlas: BrumvaleText comes from
        // gpu/fonts/scale2/BrumvaleText.fnt and .png when doubled, else from gpu/fonts. A
        // gpu/scale2 folder therefore needs its scale2 fonts beside it.
        const fs::path base = (doubled ? root / "gpu/fonts/scale2" : root / "gpu/fonts") / name;
        auto font = platform::BitmapFont::parse(readText(base.string() + ".fnt"), error, doubled ? 2.0f : 1.0f);
        if (!font) throw std::runtime_error("the font " + std::string(name) + " cannot be read: " + error);
        font->setName(name);
        font->setTexture(platform::Texture::fromFile(base.string() + ".png", doubled ? 2.0f : 1.0f));
        manager.addBitmapFont(name, font);
    }
}

// Takes the first source there is: immersive mode, the app's window, the stage, else 0 by 0. Only
// the app's sizes are turned to landscape, so 1080 by 1920 gives 1920 by 1080; the others are
// returned as reported.
std::pair<double, double> Preloader::measuredSize() {
    auto app = _app.lock();
    if (GameVals::DEVICE == "android" && _immersive->isSupported())
        return {_immersive->immersiveWidth(), _immersive->immersiveHeight()};
    if (app) return {double(std::max(app->deviceWidth(), app->deviceHeight())), double(std::min(app->deviceWidth(), app->deviceHeight()))};
    if (platform::Stage* s = stage()) return {s->stageWidth(), s->stageHeight()};
    return {0, 0};
}

void Preloader::detectDeviceSize() {
    const auto [width, height] = measuredSize();
    // Comes first because the view port below, the logo's scale and position and the renderer's
    // options are all read from the values this call sets.
    GameplayVals::setDeviceSize(width, height);
    viewPort = platform::Rectangle{0, 0, float(GameplayVals::DEVICE_WIDTH), float(GameplayVals::DEVICE_HEIGHT)};
}

void Preloader::showLogo() {
    if (!sepia_logo_mc) {
        sepia_logo_mc = platform::ClipLibrary::shared()->create("StartLogoSepia");
        if (!sepia_logo_mc) throw std::runtime_error("the logo clip StartLogoSepia is missing");
    }
    addChild(sepia_logo_mc);
    sepia_logo_mc->gotoAndPlay(1);
    sepia_logo_mc->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    sepia_logo_mc->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
    sepia_logo_mc->setPosition(float(GameplayVals::DEVICE_WIDTH / 2), float(GameplayVals::DEVICE_HEIGHT / 2));
    Log::info("[Preloader] logo shown at " + clockText());
    std::weak_ptr<Preloader> weak = std::static_pointer_cast<Preloader>(shared_from_this());
    // The handle is kept so that showPreloader and the destructor can cancel the wait.
    logoVideoTimeoutUID = platform::RuntimeClock::instance().setTimeout(
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            // A missing loading clip is reported through fail and this call returns normally, so
            // the logo is taken down on that path too.
            self->showPreloader();
            if (self->sepia_logo_mc) {
                self->sepia_logo_mc->stop();
                self->sepia_logo_mc->removeFromParent();
                self->sepia_logo_mc.reset();
            }
        },
        LOGO_MS, platform::CallOptions(weak));
}

// The services are optional: if init throws or returns false, loading goes on without them. Calls
// after that are not guarded here, and an exception from them during start-up reaches the catch in
// init.
void Preloader::startServices() {
    bool found = false;
    try {
        found = _firebase->init();
    } catch (const std::exception&) {
        // After an exception the "not found" line below is logged as well, since both cases leave
        // through the same return.
        Log::info("Firebase is not initiated");
        found = false;
    }
    if (!found) {
        Log::info("Firebase Config file is not found!");
        return;
    }
    _firebase->initAnalytics();
    Log::info("initFirebaseAnalytics Ok");
    std::weak_ptr<Preloader> weak = std::static_pointer_cast<Preloader>(shared_from_this());
    // May be called after this method has returned, so it checks that the screen still exists
    // before touching it.
    auto onResult = [weak](FirebaseService::Availability result) {
        auto self = weak.lock();
        if (!self) return;
        Log::info(std::string("checkGoogleAvailability result = ") + FirebaseService::availabilityName(result));
        // Any other result leaves messaging unstarted and does not set _invokeListening, the flag
        // without which onInvoke ignores its arguments.
        if (result != FirebaseService::Availability::SUCCESS) return;
        FirebaseService& firebase = *self->_firebase;
        firebase.initMessaging();
        (void)firebase.token();
        firebase.onTokenRefresh([](const std::string&) { Log::info("Firebase messaging token refreshed"); });
        // The handler is handed to the service itself; a strong pointer stored there would keep
        // the service alive for good.
        std::weak_ptr<FirebaseService> service = self->_firebase;
        firebase.onMessage([service](const std::string& message) {
            // A message's payload changes nothing in the game.
            if (auto s = service.lock()) (void)s->parsePayload(message);
        });
        self->_invokeListening = true;
    };
    // Only Android asks for availability. Elsewhere the callback runs at once, inside this call,
    // as if the check had succeeded.
    if (_firebase->operatingSystem() == "android") {
        _firebase->checkGoogleAvailability(onResult);
    } else {
        onResult(FirebaseService::Availability::SUCCESS);
    }
}

void Preloader::showPreloader() {
    // Drops the pending timeout when this is called ahead of it, so the loading clip is not
    // created a second time.
    logoVideoTimeoutUID.cancel();
    preloader = platform::ClipLibrary::shared()->create("QuillmarkPreloader");
    if (!preloader) {
        // The timer is not started on this path, so the renderer and the sounds are never reached
        // from here and the message stays up.
        fail("the loading clip QuillmarkPreloader is missing");
        return;
    }
    addChild(preloader);
    // Width and height are set separately, so the clip fills the device even where its proportions
    // differ.
    preloader->setWidth(float(GameplayVals::DEVICE_WIDTH));
    preloader->setHeight(float(GameplayVals::DEVICE_HEIGHT));
    if (auto spinner = preloader->getClipByName("startupPreloader")) {
        spinner->stop();
        spinner->setTouchable(false);
        spinner->setVisible(false);
    }
    Log::info("[Preloader] logo removed, loading clip shown at " + clockText());
    // The next step is loadingTick, which init has already subscribed to this timer.
    loadingTimer->start();
}

void Preloader::loadingTick() {
    // One tick is enough: another would build a second renderer and request the sounds again.
    loadingTimer->stop();
    auto app = _app.lock();
    // The battle renderer, made but not started, with the battle root as its root class.
    GpuRenderer::Options options;
    options.handleLostContext = true;
    options.multitouchEnabled = false;
    options.antiAliasing = 0;
    options.enableErrorChecking = false;
    // The view port and the stage size both come from the measured device size, so one stage unit
    // covers one device pixel.
    options.viewPortWidth = viewPort.width;
    options.viewPortHeight = viewPort.height;
    options.stageWidth = float(GameplayVals::DEVICE_WIDTH);
    options.stageHeight = float(GameplayVals::DEVICE_HEIGHT);
    platform::Stage* onStage = stage();
    // Shares the stage's existing ownership; a new shared_ptr made from the raw pointer would
    // delete the stage a second time.
    auto hostStage = onStage ? std::static_pointer_cast<platform::Stage>(onStage->shared_from_this()) : nullptr;
    Game& hub = Game::instance();
    hub.gpuInstance = std::make_shared<GpuRenderer>(
        hostStage, app ? app->frameLoop() : platform::FrameLoop::instance(),
        [] { return GpuGamePlay::make(); }, options, app ? driverDescription(*app) : std::string("headless (accelerated)"));
    std::weak_ptr<Preloader> weak = std::static_pointer_cast<Preloader>(shared_from_this());
    // Set before the sounds load, so the handler is in place when startupGame adds the game and
    // the hub's init runs.
    hub.setFatalHandler([weak](const std::string& message) {
        if (auto self = weak.lock()) self->fail(message);
    });
    Log::info("[Preloader] renderer created at " + clockText());
    // The sound library.
    if (preloader) {
        // The cast gives null when the clip has no TXT child or when it is not a text field, and
        // the caption is then skipped.
        if (auto txt = std::dynamic_pointer_cast<platform::TextField>(preloader->getChildByName("TXT")))
            txt->setText("LOADING SOUNDS...");
    }
    loadingProgress(0, 1);
    try {
        cfg::CoreAssetsLoader::loadRsls([weak] {
            if (auto self = weak.lock()) self->startupGame();
        }, [weak](std::uint64_t loaded, std::uint64_t total) {
            if (auto self = weak.lock()) self->loadingProgress(loaded, total);
        });
    } catch (const cfg::CoreAssetsLoader::RslLoadError& e) {
        // The detail goes to the log only; the screen shows the shorter what() text, which fail
        // logs too.
        Log::error(e.detail());
        fail(e.what());
    }
}

// Arguments that arrive before messaging is up are dropped, not queued. Otherwise "a" and "b" are
// logged as one line, "NativeApp onInvoke a b", and then parsed one by one with the results
// ignored.
void Preloader::onInvoke(const std::vector<std::string>& arguments) {
    if (!_invokeListening) return;
    std::string line = "NativeApp onInvoke";
    for (const std::string& a : arguments) line += " " + a;
    Log::info(line);
    for (const std::string& a : arguments) (void)_firebase->parsePayload(a);
}

void Preloader::loadingProgress(std::uint64_t bytesLoaded, std::uint64_t bytesTotal) {
    if (!preloader) return;
    // An empty library has nothing left to load: its bar stands full, never at not-a-number.
    const double ratio = bytesTotal == 0 ? 1.0 : std::min(1.0, double(bytesLoaded) / double(bytesTotal));
    // 300 of 1200 bytes gives a ratio of 0.25 and a quarter of BAR_WIDTH; a count above the total
    // is capped at the full bar.
    if (auto mask = preloader->getChildByName("_mask")) mask->setWidth(float(ratio * BAR_WIDTH));
}

void Preloader::startupGame() {
    if (preloader) {
        // Fills the bar whatever the last progress report said.
        if (auto mask = preloader->getChildByName("_mask")) mask->setWidth(BAR_WIDTH);
    }
    const auto& classes = classesByName();
    auto it = classes.find("BrumvaleGame");
    if (it == classes.end()) {
        fail("no class named BrumvaleGame");
        return;
    }
    Log::info("[Preloader] sound library loaded, game class created at " + clockText());
    // With this screen on the stage, adding the sprite fires its stage listener, so the boot order
    // and the hub's init run inside this call.
    addChild(it->second());
}

// Keeps the latest message in _failure and shows it in the loading clip's caption, or in a text
// field of its own while there is no clip. It returns to the caller, which has to stop by itself.
void Preloader::fail(const std::string& message) {
    Log::error(message);
    _failure = message;
    if (preloader) {
        if (auto txt = std::dynamic_pointer_cast<platform::TextField>(preloader->getChildByName("TXT"))) {
            txt->setText(message);
        }
    } else {
        // Without a stage the size is taken as 760 by 590: the field is 720 wide at x 20, and its
        // 120 units of height start at y 235, which centres it vertically.
        const float w = stage() ? stage()->stageWidth() : 760, h = stage() ? stage()->stageHeight() : 590;
        if (!_failureText) {
            _failureText = platform::TextField::make(w - 40, 120, message, "BrumvaleText", 24, 0xFFE0A0);
            _failureText->setPosition(20, h / 2 - 60);
            _failureText->setTouchable(false);
        }
        _failureText->setText(message);
        addChild(_failureText);
    }
    if (auto app = _app.lock()) {
        // A headless run ends with exit code 1; a windowed one stays open with the message on
        // screen.
        if (app->headless()) app->quit(1);
    }
}

} // namespace game
