/*
 * Runs the program from checked options to exit status: start() prepares folders, settings,
 * window, renderer, sound and web client, run() steps the frame loop until a quit or the frame
 * limit, and the destructor takes it all down. The loop calls back through three hooks, for input,
 * stage advance and drawing. Window events and script events meet in handleInput(), which passes
 * them on to the stage, to the focused object or to the app's own listeners. `_frame`, `_quit` and
 * `_scriptFailed` are the state these parts share, and quitting only sets a flag that the loop
 * reads between frames.
 */
#include "platform/app/App.hpp"

#include "platform/app/AppPaths.hpp"
#include "platform/app/Keyboard.hpp"
#include "platform/app/KeyboardEvent.hpp"
#include "platform/app/TextInputEvent.hpp"
#include "platform/app/ScriptTarget.hpp"
#include "platform/app/SdlInput.hpp"
#include "platform/core/Census.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/StageViewport.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/store/LocalStore.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Not an owner: start() sets it once everything has succeeded, and the destructor clears it.
App* currentApp = nullptr;

} // namespace

App* App::current() {
    return currentApp;
}

std::shared_ptr<App> App::make(const CommandLine& options) {
    return std::make_shared<App>(options, FrameLoop::instance());
}

std::shared_ptr<App> App::make(const CommandLine& options, FrameLoop& loop) {
    return std::make_shared<App>(options, loop);
}

// The loop is kept as a plain pointer and used again in the destructor, so it must outlive the
// app. The width and height taken here are provisional, since a full-screen start() replaces them
// with the size of the screen.
App::App(const CommandLine& options, FrameLoop& loop)
    : _options(options), _width(options.width), _height(options.height), _loop(&loop),
      _pacer(options.headless ? FramePacer::Mode::AsFastAsPossible : FramePacer::Mode::RealTime) {}

App::~App() {
    // An app started later may have taken this place, and its entry must survive the end of an
    // older one.
    if (currentApp == this) currentApp = nullptr;
    if (_started) {
        // The hooks capture `this`, so they are emptied before any member they use is released.
        _loop->setInputHook({});
        _loop->setEnterFrameHook({});
        _loop->setRenderHook({});
    }
    // Nothing saved may wait for a writer once the app is gone.
    if (_started) LocalStore::drainAll();
    // Dropping `_http` alone would leave the shared pointer that start() installed holding the
    // client, so both are let go, after its requests are cancelled.
    if (_http) {
        _http->cancelAll();
        _http.reset();
        HttpClient::resetShared();
    }
    _stage.reset();
    _renderer.reset();
    // The SDL mixer closes its audio device when released, which must happen before SDL_Quit.
    if (_mixer) {
        _mixer->stopAll();
        _mixer.reset();
        Mixer::resetShared();
    }
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlStarted) SDL_Quit();
}

// Tells whether `file` names a store file directly inside the profile folder, by whatever path it
// is reached. Both paths are made absolute and resolved first, so that "..", symbolic links and
// relative names compare by their real place; weakly_canonical also accepts a file that does not
// exist yet. A path that cannot be resolved counts as no store file.
bool App::isProfileStoreFile(const std::string& file) const {
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(fs::absolute(file, ec), ec);
    if (ec) return false;
    const fs::path folder = fs::weakly_canonical(fs::absolute(_profileDir, ec), ec);
    if (ec) return false;
    // The name alone decides here, so a store file that has not been written yet is protected too.
    if (target.parent_path() == folder && LocalStore::isStoreFileName(target.filename().string())) return true;
    // Another name of a store file (a hard link) is that file too.
    if (!fs::exists(target, ec)) return false;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!LocalStore::isStoreFileName(entry.path().filename().string())) continue;
        // Each comparison has its own error code, so an entry that cannot be compared is passed
        // over and the search goes on.
        std::error_code same;
        if (fs::equivalent(entry.path(), target, same)) return true;
    }
    return false;
}

// Goes from cheap checks of the options to opening the window, so that a bad option is reported
// before SDL is touched. On failure the line for the user and the exit status are kept for run():
// 2 for an option that cannot be used, 1 when the machine cannot provide something. `_started`
// stays false then, and the destructor undoes only what was made. A call after a successful start
// does nothing and returns true.
bool App::start() {
    if (_started) return true;
    auto fail = [&](const std::string& line, int status = 2) {
        _startError = line;
        _startStatus = status;
        return false;
    };

    std::error_code ec;
    if (!_options.profileDir.empty()) {
        _profileDir = _options.profileDir;
        // A missing profile folder is made, whereas a missing --assets folder further down is an
        // error. The is_directory test covers a path that exists but is something else.
        fs::create_directories(_profileDir, ec);
        if (ec || !fs::is_directory(_profileDir))
            return fail("brumvale: --profile: cannot use folder '" + _profileDir + "'" +
                        (ec ? ": " + ec.message() : std::string()));
    } else {
        _profileDir = AppPaths::defaultProfileDir();
        if (_profileDir.empty())
            return fail("brumvale: no folder for saves is available here; give one with --profile DIR", 1);
    }

    // A log or a screenshot is never written over a file the profile's stores keep.
    for (const auto& [option, file] : {std::pair<const char*, const std::string&>{"--log", _options.logFile},
                                       std::pair<const char*, const std::string&>{"--screenshot", _options.screenshotFile}}) {
        // Must come before Log::setFile, which opens the log file for writing.
        if (!file.empty() && isProfileStoreFile(file))
            return fail(std::string("brumvale: ") + option + ": '" + file +
                        "' is a saved file of the profile; give another file");
    }
    if (!_options.logFile.empty() && !Log::setFile(_options.logFile))
        return fail("brumvale: --log: cannot open '" + _options.logFile + "' for writing");

    if (!_options.assetsDir.empty()) {
        _assetsDir = _options.assetsDir;
        if (!fs::is_directory(_assetsDir, ec))
            return fail("brumvale: --assets: no such folder '" + _assetsDir + "'");
    } else {
        _assetsDir = AppPaths::defaultAssetsDir();
    }

    if (!_options.scriptFile.empty()) {
        InputScript script = InputScript::load(_options.scriptFile, _width, _height);
        if (!script.ok()) return fail("brumvale: --script: " + script.error());
        _script = std::move(script);
    }

    if (_options.screenshotEvery > 0) {
        fs::create_directories(_options.screenshotDir, ec);
        if (ec || !fs::is_directory(_options.screenshotDir))
            return fail("brumvale: --screenshot-every: cannot use folder '" + _options.screenshotDir + "'");
    }

    const std::string settingsPath = (fs::path(_profileDir) / Settings::FILE_NAME).string();
    _settings = Settings::load(settingsPath);
    // Settings that cannot be loaded do not stop the start: the error goes to the log and a
    // default Settings object takes their place.
    if (!_settings.ok()) {
        Log::error(_settings.error());
        _settings = Settings();
    }
    for (const std::string& key : _settings.unknownKeys())
        Log::warn("settings: " + Log::escape(settingsPath) + ": unknown key '" + Log::escape(key) + "' is ignored");

    if (!_options.headless) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return fail(std::string("brumvale: cannot open a window: ") + SDL_GetError() +
                        " (use --headless to run without one)", 1);
        _sdlStarted = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            // No sound card: play on, silently, through SDL's dummy audio driver.
            Log::warn(std::string("no audio device (") + SDL_GetError() + "); sound is silent");
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
                Log::warn(std::string("no audio at all: ") + SDL_GetError());
        }
        Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
        if (_options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // A full-screen window is made at the size and place of the screen itself: with no window
        // manager to honour the full-screen request, the window keeps the size it was made with
        // while SDL reports the screen's, and drawing and clicks would then disagree.
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = _width, h = _height;
        SDL_Rect screen{};
        // Only display 0 is asked. If its bounds cannot be read, the window keeps the size from
        // the options and a centred place.
        if (_options.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) {
            x = screen.x;
            y = screen.y;
            w = screen.w;
            h = screen.h;
        }
        // The renderer draws pictures over each other in order and never tests depth or stencil:
        // a window without them saves a screen's worth of memory on a GL driver that keeps its
        // buffers in main memory.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        _window = SDL_CreateWindow(WINDOW_TITLE, x, y, w, h, flags);
        if (!_window)
            return fail(std::string("brumvale: cannot open a window: ") + SDL_GetError() +
                        " (use --headless to run without one)", 1);
        if (_options.fullscreen) {
            // The device is the whole screen, measured landscape.
            int w = 0, h = 0;
            SDL_GetWindowSize(_window, &w, &h);
            // The larger side becomes the width: a screen of 1080 x 1920 gives a device of 1920 x
            // 1080. The stage made below takes its size from these two fields, so they must be
            // settled by then.
            if (w > 0 && h > 0) {
                _width = std::max(w, h);
                _height = std::min(w, h);
            }
        }
        // An opener set before start() is kept; the defaults only fill an empty place.
        if (!_urlOpener) {
            _urlOpener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
        }
    } else if (!_urlOpener) {
        _urlOpener = [](const std::string& url) {
            Log::info("openURL (headless, not opened): " + Log::escape(url));
            return true;
        };
    }

    // The window decides which renderer is made: without one, as in a headless run, pictures are
    // drawn at `_width` x `_height` with no screen behind them.
    _renderer = _window ? Renderer::createWindowed(_window) : Renderer::createHeadless(_width, _height);
    if (!_renderer) return fail("brumvale: cannot create the renderer: " + std::string(SDL_GetError()), 1);
    _renderer->setDrawOnDemand(_options.drawOnDemand);
    _stage = Stage::make(static_cast<float>(_width), static_cast<float>(_height));
    _mixer = Mixer::open(_options.headless);
    Mixer::setShared(_mixer);
    _http = std::make_shared<HttpClient>();
    HttpClient::setShared(_http);
    // A writer set earlier stays in use. The default one reads `_renderer` when it is called, not
    // now.
    if (!_screenshotWriter) {
        _screenshotWriter = [this](const std::string& path) { return _renderer->writePng(path); };
    }

    // A headless run without --seed always starts from the same seed; a played game from a fresh
    // one. Either way the log names it, so any run can be repeated with --seed.
    std::uint64_t seed = Random::DEFAULT_SEED;
    if (_options.seed) {
        seed = *_options.seed;
    } else if (!_options.headless) {
        seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    Random::reseed(seed);
    Log::info("random seed " + std::to_string(seed));

    Log::info(std::string("brumvale: ") + (_options.headless ? "headless " : "window ") +
              std::to_string(_width) + "x" + std::to_string(_height) + ", profile " + Log::escape(_profileDir) +
              ", assets " + Log::escape(_assetsDir));
    // From here on the loop calls into this object; the last steps of start() cannot fail, so
    // hooks are never left behind by a failed start.
    _loop->setInputHook([this] { inputPhase(); });
    _loop->setEnterFrameHook([this] { _stage->advanceFrame(_loop->timeSource().frameSeconds()); });
    _loop->setRenderHook([this] {
        // Stopping the rendering skips only the drawing; input and the stage's own advance have
        // hooks of their own.
        if (!_loop->renderingStopped()) _renderer->renderFrame(*_stage);
    });
    _started = true;
    currentApp = this;
    return true;
}

// Leaves the exit status alone, so a plain quit that follows quit(1) still ends the run with 1.
void App::quit() {
    _quit = true;
}

void App::quit(int exitStatus) {
    _exitStatus = exitStatus;
    _quit = true;
}

// Gathers everything that reaches the game from outside, in a fixed order: window events, sound,
// web answers, then the script's events for this frame.
void App::inputPhase() {
    if (_window) pumpWindowEvents();
    // Sound time passes with the frames; channels that ended are delivered now, on this thread.
    const auto& mixer = Mixer::shared();
    // The mixer counts in milliseconds and the loop in seconds: a frame of 0.02 s advances the
    // sound by 20 ms. advance() comes first so that pump() can deliver what ended in this very
    // frame.
    mixer->advance(_loop->timeSource().frameSeconds() * 1000.0);
    mixer->pump();
    // Finished web requests are delivered here too, in the order they finished.
    HttpClient::shared()->poll();
    if (_script && !_scriptFailed) {
        for (const InputEvent& e : _script->takeFrame(_frame)) {
            handleInput(e);
            // The rest of this frame's events are dropped once one fails, and the test above keeps
            // later frames from asking the script again.
            if (_scriptFailed) break;
        }
    }
}

// Plays one frame and tells whether another may follow. The counter goes up before the step, so
// the script and the screenshots see the number of the frame under way.
bool App::runFrame() {
    if (_quit) return false;
    ++_frame;
    // In a window the renderer keeps a frame that a screenshot will be taken of, instead of
    // drawing it again offscreen.
    const bool periodic = _options.screenshotEvery > 0 && _frame % _options.screenshotEvery == 0;
    // True only for a run with both a final screenshot and a frame limit; with a limit of 100 it
    // holds for frame 100, after which run() stops.
    const bool last = !_options.screenshotFile.empty() && _options.frames && _frame == *_options.frames;
    // Has to be asked for before step(), because the drawing happens inside it.
    if ((periodic || last) && _renderer && !_renderer->headless()) _renderer->captureNextFrame();
    _loop->step();
    if (_options.screenshotEvery > 0 && _frame % _options.screenshotEvery == 0) {
        char name[32];
        // The number is padded to six digits so that the files sort in frame order: with a picture
        // every 30 frames, the second is frame_000060.png.
        std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(_frame));
        writeScreenshot((fs::path(_options.screenshotDir) / name).string());
    }
    return !_quit;
}

// Starts the app if the caller has not, then plays frames until a quit or the limit. The limit is
// tested before each frame, so a limit of 0 plays none.
int App::run() {
    if (!_started && !start()) {
        std::fprintf(stderr, "%s\n", _startError.c_str());
        return _startStatus;
    }
    _pacer.restart();
    while (!_quit) {
        if (_options.frames && _frame >= *_options.frames) break;
        runFrame();
        if (!_quit) _pacer.frameDone(_loop->timeSource().frameSeconds());
        else _pacer.frameEnded();
    }
    // Every store saved during the run is on the device before the run ends.
    LocalStore::drainAll();
    // Left-over events are only reported and do not change the exit status. After a failed script
    // they are expected, so nothing is said.
    if (_script && !_scriptFailed && _script->remaining() > 0) {
        Log::info("script: " + std::to_string(_script->remaining()) +
                  " events were due after the last frame and were not delivered");
    }
    // How long the frames took, for the run and for each part of the game.
    for (const std::string& line : _pacer.reportLines()) Log::info(line);
    // What is still alive when the run ends: a figure to compare between runs and builds.
    Log::info(Census::line());
    // A final screenshot that cannot be written makes the run return 1, whatever status quit() was
    // given.
    if (!_options.screenshotFile.empty() && !writeScreenshot(_options.screenshotFile)) return 1;
    return _exitStatus;
}

// Empties SDL's queue once per frame. The window size is read again for each event, because a
// resize may stand in the same queue ahead of a click, and the renderer gets the event before it
// is translated.
void App::pumpWindowEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        int w = _width, h = _height;
        if (_window) SDL_GetWindowSize(_window, &w, &h);
        if (_renderer) _renderer->handleEvent(ev);
        if (const auto input = SdlInput::translate(ev, w, h)) handleInput(*input);
    }
}

// The one entry for input, whether it comes from the window or the script. Named taps come back
// through here as ordinary pointer events, so they take the same way as a real press.
void App::handleInput(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
    case Kind::PointerLeave:
        // The handler hears every pointer event in window coordinates, including those that
        // routePointer() then ignores.
        if (_pointerHandler) _pointerHandler(event);
        routePointer(event);
        break;
    case Kind::KeyDown:
    case Kind::KeyUp: dispatchKey(event); break;
    case Kind::Activate: setActive(true); break;
    case Kind::Deactivate: setActive(false); break;
    case Kind::Quit: quit(); break;
    case Kind::TapNameDown:
    case Kind::TapNameUp:
    case Kind::Texts: handleNamed(event); break;
    case Kind::Text: dispatchText(event); break;
    }
}

// Typed text goes to the focused object only while that object is still on a stage; otherwise it
// is dropped.
void App::dispatchText(const InputEvent& event) {
    if (!_stage) return;
    if (auto focus = _stage->focus(); focus && focus->stage()) {
        TextInputEvent typed(event.text);
        focus->dispatchEvent(typed);
    }
}

// Carries out script events that name a display object by its path instead of a position. A press
// finds the object, works out its tap point and remembers it under the tap's id; the matching
// release uses the remembered point, so it lands in the same place even if the object has moved or
// gone meanwhile.
void App::handleNamed(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::TapNameUp) {
        const auto it = _namedTaps.find(event.tapId);
        // A release whose press was never recorded under this id does nothing.
        if (it == _namedTaps.end()) return;
        // Copied out first, because erasing the entry ends the life of what `it` points to.
        const Point at = it->second;
        _namedTaps.erase(it);
        handleInput(InputEvent::pointer(Kind::PointerUp, at.x, at.y));
        return;
    }
    std::shared_ptr<DisplayObject> target;
    // A path that cannot be parsed leaves `target` empty and so ends the same way as a path that
    // finds nothing.
    if (const auto steps = ScriptTarget::parsePath(event.path); steps && _stage)
        target = ScriptTarget::find(*_stage, *steps);
    if (!target) {
        Log::info("brumvale: --script: " + Log::escape(event.origin) + ": nothing visible at '" + Log::escape(event.path) +
                  "'");
        // A script that misses its target must not go on against the wrong screen: the flag stops
        // further events and the run ends with status 1.
        _scriptFailed = true;
        quit(1);
        return;
    }
    if (event.kind == Kind::Texts) {
        Log::info(ScriptTarget::textsLine(event.path, *target));
        return;
    }
    int windowW = 0, windowH = 0, drawableW = 0, drawableH = 0;
    viewportSizes(windowW, windowH, drawableW, drawableH);
    // Turned from stage to window coordinates because routePointer() converts the other way; both
    // use the sizes from viewportSizes(), so the press arrives at the intended stage point.
    const Point at = StageViewport::stageToWindow(ScriptTarget::tapPoint(*target, *_stage), windowW, windowH,
                                                  drawableW, drawableH, _stage->stageWidth(), _stage->stageHeight());
    _namedTaps[event.tapId] = at;
    handleInput(InputEvent::pointer(Kind::PointerDown, at.x, at.y));
}

// Window and drawable sizes are kept apart because they differ on high-density screens, where a
// window of 800 x 600 may have 1600 x 1200 pixels to draw on. Without a window the device size
// stands in for the first, and without a renderer for the second.
void App::viewportSizes(int& windowW, int& windowH, int& drawableW, int& drawableH) const {
    windowW = _width;
    windowH = _height;
    if (_window) SDL_GetWindowSize(_window, &windowW, &windowH);
    drawableW = _renderer ? _renderer->width() : _width;
    drawableH = _renderer ? _renderer->height() : _height;
}

// Turns pointer events into touches on the stage, following one pointer at a time. `_heldPointer`
// is the id of the pressed pointer, and a negative value means that none is pressed.
void App::routePointer(const InputEvent& event) {
    if (!_stage) return;
    using Kind = InputEvent::Kind;
    // Handled ahead of the held-pointer tests and without touching `_heldPointer`, so a press that
    // leaves the window can still be ended by its release.
    if (event.kind == Kind::PointerLeave) {
        _stage->pointerLeft();
        return;
    }
    // Multitouch is off: while one pointer is held, the others are ignored.
    if (_heldPointer >= 0 && event.pointerId != _heldPointer) return;
    // A release with nothing held belongs to a press that was ignored: if finger 2 went down while
    // finger 1 was held, its release after finger 1 has lifted ends here.
    if (_heldPointer < 0 && event.kind == Kind::PointerUp) return;

    int windowW = 0, windowH = 0, drawableW = 0, drawableH = 0;
    viewportSizes(windowW, windowH, drawableW, drawableH);
    const Point at = StageViewport::windowToStage({event.x, event.y}, windowW, windowH, drawableW, drawableH,
                                                  _stage->stageWidth(), _stage->stageHeight());
    switch (event.kind) {
    case Kind::PointerDown:
        // Other pointers were turned away above, so this stops a second press from the pointer
        // already held.
        if (_heldPointer >= 0) return;
        _heldPointer = event.pointerId;
        _stage->touchBegan(at.x, at.y);
        break;
    case Kind::PointerMove:
        // A finger that is not pressed has no position to hover with.
        if (_heldPointer < 0 && event.pointerId != 0) return;
        _stage->touchMoved(at.x, at.y);
        break;
    case Kind::PointerUp:
        // Cleared before the stage is told, so that code run by the release already finds no
        // pointer held.
        _heldPointer = -1;
        _stage->touchEnded(at.x, at.y);
        break;
    default: break;
    }
}

// Offers the key to the app's listeners first. Back closes the app on its press, not its release,
// unless a listener prevented the default.
void App::dispatchKey(const InputEvent& event) {
    const bool down = event.kind == InputEvent::Kind::KeyDown;
    KeyboardEvent key(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, event.keyCode, event.keyName);
    dispatchEvent(key);
    if (down && event.keyCode == Keyboard::BACK && !key.isDefaultPrevented()) {
        Log::info("Back pressed and not handled: closing");
        quit();
    }
}

void App::setActive(bool active) {
    // Repeated notices of the same state end here, so listeners hear changes only.
    if (active == _active) return;
    _active = active;
    dispatchEventWith(active ? ACTIVATE : DEACTIVATE);
    // An app in the background may be ended without notice: what it saved, listeners of
    // "deactivate" included, goes to the device now.
    if (!active) LocalStore::drainAll();
}

// Accepts only http and https addresses with something after the slashes. The test runs on a
// lower-case copy, so a scheme written in capitals passes as well.
bool App::isOpenableURL(const std::string& url) {
    std::string lower;
    for (char c : url) {
        // Plain char may be signed, and a negative value would pass the control-character test and
        // is not allowed for std::tolower.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;  // no spaces or control characters
        lower.push_back(static_cast<char>(std::tolower(u)));
    }
    for (const char* scheme : {"http://", "https://"}) {
        const std::string s(scheme);
        if (lower.rfind(s, 0) == 0 && lower.size() > s.size() && lower[s.size()] != '/') return true;
    }
    return false;
}

// Returns true only when the opener reports success; each refusal is logged with the address
// escaped, since it may hold control characters.
bool App::openURL(const std::string& url) {
    if (!isOpenableURL(url)) {
        Log::warn("openURL refused (only http and https addresses are opened): " + Log::escape(url));
        return false;
    }
    if (!_urlOpener) {
        Log::warn("openURL: nothing can open pages here: " + Log::escape(url));
        return false;
    }
    if (!_urlOpener(url)) {
        Log::warn("openURL failed: " + Log::escape(url));
        return false;
    }
    return true;
}

// Both kinds of screenshot end here. A failure is logged and returned: runFrame() carries on
// regardless, while run() turns it into the exit status.
bool App::writeScreenshot(const std::string& path) {
    if (!_screenshotWriter) {
        Log::error("screenshot " + path + ": nothing is drawn to take it from");
        return false;
    }
    if (!_screenshotWriter(path)) {
        Log::error("screenshot " + path + " could not be written");
        return false;
    }
    return true;
}

} // namespace platform
