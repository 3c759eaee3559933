#pragma once

#include "platform/app/CommandLine.hpp"
#include "platform/app/InputEvent.hpp"
#include "platform/app/InputScript.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/FramePacer.hpp"
#include "platform/display/Point.hpp"
#include "platform/settings/Settings.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace platform {

class FrameLoop;
class HttpClient;
class Mixer;
class Renderer;
class Stage;

// The application shell: the window (or none when headless), the event pump and the frame loop.
//
// Events dispatched on the App:
// - "activate" / "deactivate": the app gained or lost the foreground (window focus); sent only on
//   a change, so a deactivate is always followed by an activate before the next deactivate.
// - KeyboardEvent "keyDown" / "keyUp". Escape and the platform back key arrive as Back, E as E.
//   The default action of a Back press is to close the app, as a phone's back key closes an app
//   at its first screen; a listener that calls preventDefault() keeps the app running.
// Typed text (the window's text input, a script's `text`) is not sent on the App: it goes as a
// TextInputEvent "textInput" to the object holding the stage's focus, when that one is on the stage.
//
// The App holds the stage (the device size, so stage units are device pixels) and the renderer
// (SDL_Renderer in the window, the software renderer in memory when headless), and sets the frame
// loop's hooks: input, enter-frame (the stage's "enterFrame") and render (skipped while the loop's
// rendering is stopped).
//
// The App also opens the sound mixer (Mixer::open: the recording mixer when headless or when no
// audio device opens) and makes it Mixer::shared(). In the input phase of every frame the shared
// mixer gets advance(frame period) and then pump(), so channel ends are delivered on the main
// thread at the start of a frame. The App releases the mixer (and resets the shared one) before it
// closes SDL.
//
// Likewise it makes an HttpClient shared() and polls it right after the mixer's pump, so finished
// web requests are delivered on the main thread at the start of a frame; when the App goes, its
// requests are cancelled without completions.
//
// Saved stores (LocalStore) are written by writer threads; the App drains them all (every pending
// write on the device) after dispatching "deactivate", when run() ends (quit or the --frames
// limit, headless or not) and when it is destroyed.
//
// Pointer input (mouse and touch) arrives in window units and goes through the one window-to-stage
// mapping to the stage; one pointer at a time (a second finger is ignored while one is held). Real
// input and the --script file take the same path, in the input phase of each frame.
//
// Script commands that name an object (tapname, texts; see ScriptTarget) are resolved on the stage
// when their event is delivered: a tap presses at the centre of the object's stage bounds, mapped
// back to window units, and its release a frame later comes at the same point, both through the
// ordinary pointer path; texts logs one line. When nothing visible matches, the log gets
// "brumvale: --script: FILE:LINE: nothing visible at 'PATH'", no further script event is
// delivered, and the run ends after this frame with exit status 1.
class App final : public EventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* WINDOW_TITLE = "Brumvale";

    // An App on the program's frame loop (FrameLoop::instance()), or on the given one.
    static std::shared_ptr<App> make(const CommandLine& options);
    static std::shared_ptr<App> make(const CommandLine& options, FrameLoop& loop);
    App(const CommandLine& options, FrameLoop& loop);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The App started last that still exists (nullptr when none): the runtime's application
    // object, on which the game registers its activate, deactivate and key listeners.
    static App* current();

    // Opens what the options ask for: the log file, the profile folder, its settings, the input
    // script, the screenshot folder, and the window with SDL's video, audio and events unless
    // headless. On a failure returns false; startError() holds one line for standard error.
    bool start();
    const std::string& startError() const { return _startError; }
    // The exit status for a failed start: 2 for an unusable option value, 1 otherwise.
    int startStatus() const { return _startStatus; }

    // Runs frames until quit() or the --frames limit; returns the process exit status.
    int run();
    // Runs exactly one frame of the loop, then takes the screenshot due; false once the app has quit.
    bool runFrame();
    // The part of the game the next frames count for in the frame times logged when run() ends
    // (one line for the whole run, then "NAME frames: ..." per part); empty for none.
    void setFrameSection(std::string name) { _pacer.setSection(std::move(name)); }
    const FramePacer& pacer() const { return _pacer; }
    // Ends the loop after the current frame; run() then answers `exitStatus` (0 by default).
    void quit();
    void quit(int exitStatus);
    int exitStatus() const { return _exitStatus; }
    bool quitRequested() const { return _quit; }

    // Feeds one input event as if it came from the window system.
    void handleInput(const InputEvent& event);

    // Opens a web page in the user's browser. Only http and https addresses are opened; anything
    // else is refused and logged. Returns whether the page was handed to the opener.
    bool openURL(const std::string& url);
    static bool isOpenableURL(const std::string& url);
    // Replaces what actually opens a page (SDL_OpenURL in a window; headless runs only log it).
    void setURLOpener(std::function<bool(const std::string&)> opener) { _urlOpener = std::move(opener); }

    // Sees every pointer event, in window units, before the stage does.
    void setPointerHandler(std::function<void(const InputEvent&)> handler) { _pointerHandler = std::move(handler); }
    // Replaces the screenshot writer (the renderer's PNG writer); it answers false on failure.
    void setScreenshotWriter(std::function<bool(const std::string&)> writer) { _screenshotWriter = std::move(writer); }

    bool headless() const { return _options.headless; }
    int deviceWidth() const { return _width; }
    int deviceHeight() const { return _height; }
    bool active() const { return _active; }
    // Frames this App has run; the input of frame N arrives while frameCount() is N.
    std::int64_t frameCount() const { return _frame; }
    FrameLoop& frameLoop() const { return *_loop; }

    // The folder of the saved stores and settings.json (--profile or the user's preference folder).
    const std::string& profileDir() const { return _profileDir; }
    // The packaged assets (--assets or assets/ beside the executable).
    const std::string& assetsDir() const { return _assetsDir; }
    const Settings& settings() const { return _settings; }
    const CommandLine& options() const { return _options; }
    SDL_Window* window() const { return _window; }
    // Both exist once start() has succeeded.
    const std::shared_ptr<Stage>& stage() const { return _stage; }
    Renderer* renderer() const { return _renderer.get(); }
    // The mixer opened by start() (also Mixer::shared() while the App runs).
    const std::shared_ptr<Mixer>& mixer() const { return _mixer; }
    // The web client opened by start() (also HttpClient::shared() while the App runs).
    const std::shared_ptr<HttpClient>& http() const { return _http; }

private:
    // Whether writing `file` would overwrite a file the profile folder's stores keep.
    bool isProfileStoreFile(const std::string& file) const;
    void pumpWindowEvents();
    void dispatchKey(const InputEvent& event);
    void dispatchText(const InputEvent& event);
    void setActive(bool active);
    void inputPhase();
    void routePointer(const InputEvent& event);
    void handleNamed(const InputEvent& event);
    // Window units to stage units and back go through these sizes.
    void viewportSizes(int& windowW, int& windowH, int& drawableW, int& drawableH) const;
    bool writeScreenshot(const std::string& path);

    CommandLine _options;
    int _width;
    int _height;
    std::string _profileDir;
    std::string _assetsDir;
    Settings _settings;
    std::optional<InputScript> _script;
    bool _scriptFailed = false;
    std::map<int, Point> _namedTaps;  // window point of each scripted tap by name until its release
    std::string _startError;
    int _startStatus = 0;

    bool _started = false;
    bool _sdlStarted = false;
    bool _quit = false;
    int _exitStatus = 0;
    bool _active = true;
    std::int64_t _frame = 0;
    FrameLoop* _loop;
    FramePacer _pacer;
    SDL_Window* _window = nullptr;
    std::shared_ptr<Stage> _stage;
    std::unique_ptr<Renderer> _renderer;
    std::shared_ptr<Mixer> _mixer;
    std::shared_ptr<HttpClient> _http;
    int _heldPointer = -1;  // the pointer whose press the stage is following, -1 for none

    std::function<void(const InputEvent&)> _pointerHandler;
    std::function<bool(const std::string&)> _screenshotWriter;
    std::function<bool(const std::string&)> _urlOpener;
};

} // namespace platform
